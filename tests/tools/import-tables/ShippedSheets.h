#pragma once
// The sheets that the shipped tables were imported from, rebuilt from the tables: a row
// table's rows as they are, and the typed tables laid out as their authors write them
// (one room or character level a row, conditions as "None" or "id,level", facings by name).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using SheetRows = std::vector<std::vector<std::string>>;

std::filesystem::path ShippedDataFolder();
std::filesystem::path ExampleSettingsFile();
// By sheet name, which is also the table's file name without its extension.
std::map<std::string, SheetRows> ShippedSheets();
// The sheets exported as <folder>/<sheet>.csv, and read back as the service would give them.
void ExportSheets(const std::map<std::string, SheetRows>& sheets, const std::filesystem::path& folder);
std::map<std::string, SheetRows> ExportedSheets(const std::filesystem::path& folder);
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);
