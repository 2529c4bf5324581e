#pragma once
// What the layout pass asks of the components on an element. An element reports the sizes
// it wants (`ILayoutElement`, answered by images, texts, layout groups and LayoutElement,
// the highest priority winning per value); controllers (layout groups, size fitters) then
// set sizes and positions, widths for the whole tree first, heights after.
namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the values are read; groups gather their children here.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "no opinion"; canvas units.
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    // Called top-down, every width of the tree before any height.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Elements that take themselves out of their parent's layout group.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
