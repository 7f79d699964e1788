// The cancelled settlements of a title and the tab that lists them.
#include "receivables/CancelamentoBaixaTitulo.h"

#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Query.h"

namespace tulva::receivables {

// Shows the cancelled settlements of the title on the list's current row. The constructor ties the
// query to the titles source, which supplies :CHAVE, and builds the grid on it, but nothing is
// read until Abre is called. Rows come by cancellation date and then by id, so cancellations with
// equal dates keep a fixed order.
QString SqlHistCancelamentoBaixa()
{
    return QStringLiteral(R"(
SELECT /*PRG# 4050*/ v.numero_titulo, v.data_cancelamento, v.usuario, v.data_baixa, v.valor
  FROM tulva_fin.v_cancelamento_tit_receber v
 WHERE v.sequencial_titulo_receber = :CHAVE
 ORDER BY v.data_cancelamento, v.id_cancelamento_baixa_receber)");
}

AbaHistCancelamento::AbaHistCancelamento(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo)
{
    Q_HistCancelamentoBaixa = ui.query(QStringLiteral("Q_HistCancelamentoBaixa"), SqlHistCancelamentoBaixa());
    Q_HistCancelamentoBaixa->setMasterSource(titulo);
    // Runs at each opening, so the format is set again whenever the list is reopened.
    Q_HistCancelamentoBaixa->afterOpen = [](platform::Dataset& d) {
        d.field(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00");
    };
    DS_HistCancelamentoBaixa = ui.source(QStringLiteral("DS_HistCancelamentoBaixa"), Q_HistCancelamentoBaixa);
    platform::GridColumn numero{QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")};
    // The rows belong to one title, so its number is kept as a column but not displayed.
    numero.visible = false;
    GridHistCancelamento = pagina.grid(QStringLiteral("GridHistCancelamento"), DS_HistCancelamentoBaixa,
                                       {numero, {QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Cancelamento")},
                                        {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                                        {QStringLiteral("DATA_BAIXA"), QStringLiteral("Baixa")},
                                        {QStringLiteral("VALOR"), QStringLiteral("Valor")}},
                                       platform::grow());
}

void AbaHistCancelamento::Abre()
{
    // An open list is left alone, so repeated calls don't read it again.
    if (!Q_HistCancelamentoBaixa->active()) Q_HistCancelamentoBaixa->open();
}

} // namespace tulva::receivables
