#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes {

// The Multi CT-e settings of a company, as its parameters row gives them, each 0 or empty when
// not set. `conta` is the account's CONTA (the number the freight's distribution line takes).
struct ParametrosMultiCte {
    int categoria = 0, categoriaComplementar = 0;
    double contaContabil = 0, objetoCusto = 0, conta = 0;
    QString descricaoConta, descricaoObjetoCusto;
    int possuiCentroCusto = 0;
};

// What the checks before an import look at.
struct SituacaoMultiCte {
    bool impostoAutomaticoAtivo = false;
    QDate inicioImpostoAutomatico; // invalid: no start
    QDate emissao;                 // the CT-e's emission day
    bool complementar = false;     // TIPO "MultiCTe Complementar"
    ParametrosMultiCte parametros;
};
// The first refusal of the checks, in their order (the automatic taxes, the emission day, the
// category of the CT-e's kind, the account, the cost object an account with cost centres needs),
// empty when the import may run.
QString RecusaMultiCte(const SituacaoMultiCte& s);
// The category the CT-e's kind takes.
int CategoriaMultiCte(const SituacaoMultiCte& s);

// GravaLogErroMultiCTE: the CT-e's error column (CTE_LOG_ERROS) by its integration protocol, on
// the complements' table when the row's TIPO reads "MultiCTe Complementar", else on the items';
// an empty text clears it. Both values bound; it runs in its own unit (a savepoint inside the
// caller's transaction when it has one).
void GravaLogErroMultiCTE(platform::Connection& banco, const QString& tipo, const QString& protocolo, const QString& texto);

// What the import of one CT-e reads of its row.
struct LinhaMultiCte {
    QString tipo, protocolo, chave, xml;
    QDate emissao{}; // CTE_DATA_EMISSAO's day: the note's emission and entry date (invalid: the
                     // document's emission and the server's day)
    // Any CT-e version: 3.00 and 4.00 through the newest form, the others through the middle one
    // (the transport-management console's pass); off, only 3.00 and 4.00 are taken.
    bool qualquerVersao = false;
};

// The slot of one CT-e's import as the transport-management console runs it: the entry-note
// list its forms refer to prepared without being shown, then the row's document saved unattended
// with the category and the settings; true when the note was saved, every refusal recorded in
// the row's error column. Empty until entry_notes/list fills it.
using ImportacaoCTeMultiCte = std::function<bool(platform::Connection& banco, double empresa, const LinhaMultiCte& linha,
                                                 int categoria, const ParametrosMultiCte& parametros, QWidget* dono)>;
ImportacaoCTeMultiCte& SlotImportacaoCTeMultiCte();
// Runs the slot; an empty slot raises `kImportacaoIndisponivel`.
bool ImportaCTeMultiCte(platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                        const ParametrosMultiCte& parametros, QWidget* dono);

} // namespace tulva::entry_notes
