/*
 * Draws a tree's connecting lines by stretching and turning copies of a template between two nodes
 * found by their numeric names. CreateLine checks its inputs before copying, so a missing node
 * leaves no stray line.
 */
#include "toolkit/ToolsLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/RectTransform.h"
#include "toolkit/Widgets.h"

namespace {

constexpr float kLineWidth = 25;

engine::Vector2 LocalPoint(const engine::GameObject& node) {
  const engine::Vector3 p = node.transform().localPosition;
  return {p.x, p.y};
}

}  // namespace

engine::GameObject* ToolsLine::CreateLine(engine::GameObject* obj, engine::GameObject* lineObj, int id, int id2,
                                          std::string_view name) {
  if (!obj || !lineObj) return nullptr;
  engine::GameObject* from = toolkit::DirectChild(*obj, std::to_string(id));
  engine::GameObject* to = toolkit::DirectChild(*obj, std::to_string(id2));
  if (!from || !to) return nullptr;
  // Nodes and line are all children of obj, so local positions serve for both without conversion.
  const engine::Vector2 start = LocalPoint(*from), end = LocalPoint(*to);

  engine::GameObject* line = engine::Instantiate(lineObj, obj);
  if (!line) return nullptr;
  line->SetName(std::string(name));
  line->SetActive(true);
  engine::Transform& t = line->transform();
  const engine::Vector2 middle = GetBetweenPoint(start, end);
  t.localPosition = {middle.x, middle.y, 0};
  // The sign flips here: for an end 10 to the right, GetAngle gives -90 and the line turns by +90.
  t.localEulerAngles = {0, 0, -GetAngle(start, end)};
  t.localScale = engine::Vector3::One();
  const engine::Vector2 d = end - start;
  if (auto* rect = engine::ui::GetRectTransform(line))
    rect->SetSizeDelta({kLineWidth, std::max(1.0f, std::hypot(d.x, d.y))});
  t.SetAsFirstSibling();  // behind the nodes
  return line;
}

float ToolsLine::GetAngle(engine::Vector2 start, engine::Vector2 end) {
  const engine::Vector2 d = end - start;
  const float length = std::hypot(d.x, d.y);
  // Coinciding nodes would otherwise divide by zero below.
  if (length == 0) return 0;
  // The angle to (0, -1): its cosine is -d.y / |d|.
  const float degrees = std::acos(std::clamp(-d.y / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
  // The arccosine cannot tell left from right, so d.x decides: (10, 0) gives -90, (-10, 0) gives
  // 90.
  return d.x > 0 ? -degrees : degrees;
}

engine::Vector2 ToolsLine::GetBetweenPoint(engine::Vector2 start, engine::Vector2 end) {
  return {(start.x + end.x) / 2, (start.y + end.y) / 2};
}
