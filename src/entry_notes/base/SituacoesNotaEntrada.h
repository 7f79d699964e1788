#pragma once

#include <QString>

#include <vector>

namespace tulva::entry_notes {

// The situation of an entry note (TULVA_MAT.NOTA_ENTRADA.SITUACAO, one letter), as every entry-note
// room names it: the letter, its caption, and whether the detail window opens the note for
// editing (A, D, V, L) or locked (F, C, R, O).
struct SituacaoNotaEntrada {
    QChar letra;
    QString descricao;
    bool editavel;
};
const std::vector<SituacaoNotaEntrada>& SituacoesNotaEntrada();

// The caption a list shows for a note: "FECHADA" when its divergences were released
// (DATA_BAIXA_DIVERGENCIA set) whatever its letter, else the letter's caption; any letter that is
// no situation reads "FECHADA" too.
QString DescricaoSituacao(const QString& situacao, bool divergenciaBaixada);

// Whether the detail window opens a note of this situation for editing.
bool SituacaoEditavel(const QString& situacao);

// The kind of the documents a note refers to (TIPO_DOCUMENTOS_RELACIONADOS) and the kind of one
// referenced-document row (TULVA_MAT.NOTA_ENTRADA_DOCUMENTOS.TIPO), each code with its caption.
struct TipoDocumento {
    QString codigo;
    QString descricao;
};
// "NE" Nota Entrada, "NS" Nota Saída, "RG" Recebimento de Gado, "NP" Nota Fiscal Produtor, "CT" CT-e.
const std::vector<TipoDocumento>& TiposDocumentosRelacionados();
// "E" entry note, "S" outgoing note, "R" producer note of a cattle reception, "P" producer note
// typed by hand, "C" CT-e, "I" inconsistency.
const std::vector<TipoDocumento>& TiposDocumentoReferenciado();

} // namespace tulva::entry_notes
