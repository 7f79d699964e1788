#pragma once
// The rules of cancelling a load on the platform: the reason as typed and its 20-character
// minimum, and the letters the outcome writes. The operations are EnvioMultiCTe's
// SolicitaCancelamentoCarga and ConsultaCancelamentoCarga (CancelamentoMultiCTe.cpp); the
// dialog is TF_MultiCTeMotivoCancelamento.
#include "tms_client/Carga.h"

#include <QString>

namespace tulva::integrations::tms_console {

extern const char* const kMotivoCancelamentoCurto; // the dialog's error for a short reason

// The reason as the box holds it, its lines separated by a carriage return and a line feed, no
// line break after the last line.
QString MotivoCancelamentoDigitado(const QString& textoDaCaixa);
// At least 20 characters of that text (a line break counting two).
bool MotivoCancelamentoSuficiente(const QString& motivo);

// SITUACAO_CANCELAMENTO and whether MOTIVO_REJEICAO_CANCELAMENTO keeps the platform's reason
// (only a rejection; every other outcome empties it).
struct SituacaoCancelamentoGravada {
    QString letra;       // "C", "E" or "R"
    bool comMotivoRejeicao = false;
};
SituacaoCancelamentoGravada LetraSituacaoCancelamento(tms::SituacaoCancelamento situacao);

} // namespace tulva::integrations::tms_console
