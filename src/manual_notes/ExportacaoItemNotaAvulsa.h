#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// An export item's references (TULVA_MAT.ITEM_NOTA_EXPORTACAO): the entry notes an indirect
// export takes its goods from and the shipments that formed an export lot, the statements of the
// item window's page "Exportação" and its two sub-windows, and the checks of a reference.

// The exported-quantity check of an item: its quantity (its weight when the unit is exactly "KG")
// against what its stored references export, read with ROUND(SUM, 3). The refusal's text when they
// differ, none when they match. quantidadeMostrada is the item's figure as its field shows it.
struct QuantidadeExportadaItem {
    double quantidade = 0;
    double peso = 0;
    QString unidade;
    QString quantidadeMostrada; // of QUANTIDADE or PESO, whichever is compared
    double exportado = 0;       // NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0)
};
double QuantidadeComparada(const QuantidadeExportadaItem& item);
std::optional<QString> ValidaQuantidadeExportada(const QuantidadeExportadaItem& item);

// The item's stored references, both kinds: NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0).
double TotalExportadoItem(platform::Connection& banco, const QVariant& item);

// The lot-formation natures (REMESSA_FORMACAO_LOTE 1) as a comma list in reading order, "0" when
// there are none; the lookups bind them as an array (NaturezasComoArray).
QString NaturezasRemessaLote(platform::Connection& banco);
QString NaturezasComoArray(const QString& lista);

// The reference's checks before it is posted (R.E. given, a positive quantity, within the lot for
// a shipment); the refusal's text and the control to focus, none when it passes.
struct RecusaReferencia {
    QString texto;
    QString campo; // "NUMERO_RE" or "QUANTIDADE_EXPORTADA", empty: none
};
std::optional<RecusaReferencia> ChecaReferencia(const QVariant& numeroRe, double quantidadeExportada,
                                                std::optional<double> quantidadeLote);

// Stores an entry-note reference only within what is left of the note's line: inside the caller's
// transaction the line is locked (FOR UPDATE, held to the commit) and its balance read again with
// the references of every live note, this row left out; more than the balance is refused with the
// entry note's message. So two items (or two sessions) cannot export one purchase twice.
void ReservaSaldoExportacao(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& material, double quantidade,
                            const QVariant& referencia);

// "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"
QString MensagemSaldoEsgotado();

// The lookups and reads of the page (program number 4489).
extern const char* const kSqlItemExportacao;      // Q_ItemExportacao: the item's entry-note references
extern const char* const kSqlItemExportacaoSaida; // Q_ItemExportacaoSaida: its shipment references
extern const char* const kSqlPesquisaNotaEntrada; // :material, :item
extern const char* const kSqlSaidaNotaEntrada;    // :nota_entrada, :material
extern const char* const kSqlPesquisaRemessa;     // :naturezas (array), :material
extern const char* const kSqlSaidaRemessa;        // :naturezas, :material, :nota_saida

} // namespace tulva::manual_notes
