#pragma once

// The observation dialog's and the number check's rules from data to data: which selections the
// console refuses before the dialog opens, whether the text may be edited, the several-documents
// question, where a save writes, and the outcome of a typed note number.

#include <QString>
#include <QStringList>

#include <optional>

namespace tulva::fiscal_docs::dialogs {

// The console tab whose "Observações" opened the dialog.
enum class FamiliaObservacao { Notas, CTe, MDFe };

// The refusal of a selection given the selected documents' situations, in selection order
// (empty: no refusal). A notes selection holding a cancelled note passes (it is then read-only).
QString RecusaSelecaoObservacao(FamiliaObservacao familia, const QStringList& situacoes);

// The text is editable only when every selected document is in typing ("D"); a selection holding
// a cancelled note, alone or beside notes in other situations, is shown read-only and its save
// writes nothing.
bool ObservacaoEditavel(const QStringList& situacoes);

// The question asked before a save over more than one document; empty for one.
QString PerguntaVariosDocumentos(FamiliaObservacao familia, int documentos);

// Where a save writes, by the TIPO of the observation row: "ne" entry notes, "ct" CT-e, "mdf"
// manifests, anything else outgoing notes. The statement binds :texto and :id.
struct DestinoObservacao {
    QString tabela, coluna, chave;
};
DestinoObservacao DestinoDoTipo(const QString& tipo);
// The update of one document for that destination.
QString SqlGravaObservacao(const QString& tipo);

// The number check of "Formulário de Confirmação": empty box, a different number, or OK.
enum class ResultadoNumero { Vazio, NaoNumero, Diferente, Confere };
struct ConferenciaNumero {
    ResultadoNumero resultado = ResultadoNumero::Vazio;
    QString mensagem; // empty when the number is the expected one
};
ConferenciaNumero ConfereNumeroNota(const QString& digitado, double esperado);

} // namespace tulva::fiscal_docs::dialogs
