-- The yardstick for MillionCalls and MillionSteps in story_benchmarks.cpp: lua5.4 benchmarks/calls.lua
function step(s, i) return (s + i * 3) % 1000 end

local start = os.clock()
local s = 0
for i = 0, 999999 do s = step(s, i) end
print(string.format("%d in %.1f ms", s, (os.clock() - start) * 1000))
