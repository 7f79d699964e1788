#pragma once

#include "platform/FormBuilder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QPlainTextEdit;
class QWidget;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// The agent-commission movements of a title (parameter :CHAVE, from the titles list's row).
QString SqlComissao();
// The destination titles of the conversions in which the title (:p_sequencial_titulo_origem) is
// an origin converted by a settlement type with GERAR_ESTORNO_COMISSAO 2: the titles its
// commission moved to (the title itself and items without destination left out).
QString SqlComissaoTransferida();
// The transfer panel's text: one line per title, its number, ", chave " and its key.
QString TextoComissaoTransferida(const QList<QPair<QString, QString>>& titulos);

// The tab "Comissão": the commission grid, which follows the titles list's current row, and the
// panel "Comissão transferida para o(s) Título(s)", collapsed but when the title's commission moved.
class AbaComissao {
public:
    AbaComissao(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo);

    // Opens the commission list on the titles list's current row; it follows the row from then on.
    void Abre();
    // Collapses the transfer panel (every tab change).
    void RecolhePainel();
    // On activation: the transferred titles reopened, and the panel shown with them when any.
    void Ativa(const QVariant& chave);
    bool PainelVisivel() const;

    platform::Query* Q_Comissao = nullptr;
    platform::Query* Q_Comissao_Transferida = nullptr;
    platform::DataSource* DS_Comissao = nullptr;
    platform::DBGrid* GridComissao = nullptr;
    QWidget* pnlComissaoTransferida = nullptr;
    QPlainTextEdit* memoComissaoTransferida = nullptr;
};

} // namespace tulva::receivables
