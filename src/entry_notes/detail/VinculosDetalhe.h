#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::detail {

// A freight apportioned over a note of another entry date asks first: the question, or none when
// the two entry dates are the same day. The question shows the freight note's emission date.
std::optional<QString> PerguntaDataFrete(const QVariant& numeroNota, const QDate& entradaNota, const QDate& entradaFrete,
                                         const QDate& emissaoFrete);

// An equipment-history remark's short text: its first 40 characters.
QString ObservacaoResumida(const QString& observacoes);

// The refusal of an asset the note's items did not charge.
QString TextoBemNaoLancado();

} // namespace tulva::entry_notes::detail
