#pragma once
// One item of the kit's shop: title, icon and buy button. A tap on the button hands the
// item's data to the callback it was given.
#include <any>
#include <functional>
#include <string>

#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemShop : public engine::Component {
  public:
    static constexpr const char* kIconFolder = "UI/Solider/";
    static constexpr float kClickPauseSeconds = 0.1f;  // game time

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Image> icon;
    engine::Ref<UIButton> btnBuy;
    std::any dataFill;
    std::function<void(const std::any&)> onClickCallBack;

    void Start() override;
    virtual void Init(const std::any& data, std::function<void(const std::any&)> callBack);
    virtual bool GetCondition() const { return true; }
    virtual void OnClickBuy();
    virtual void OnSetTitle(const std::string& value);
    virtual void OnSetIcon(const std::string& value);
    virtual void DelayClick();
    virtual int GetItemLevel() const { return 1; }

  protected:
    virtual engine::Routine DelayButtonCLick();
};
