/*
 * Lists the filter's two settings in its type table, under the same names as the fields.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/core/TypeTable.h"

namespace engine {

void AudioLowPassFilter::Describe(TypeTable<AudioLowPassFilter>& table) {
    table.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
    table.Field("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ);
}

}  // namespace engine
