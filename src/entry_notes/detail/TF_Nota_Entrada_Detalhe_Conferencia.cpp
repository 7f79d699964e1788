// The detail window's conference tab: its grids' drawing, the divergence console's pages shown by
// the company's note parameters, and what each page reads again when it is shown.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/detail/ConferenciaDetalhe.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

void TF_Nota_Entrada_Detalhe_Novo::MontaConferencia()
{
    // Every conference list is read-only, whole rows selected.
    for (platform::DBGrid* g : {view_Conferencia, cxGridDBTableView1, view_ItensOcorrencias, view_RecepcaoFisica}) {
        g->setReadOnly(true);
        g->setRowSelect(true);
    }
    // The divergences: an obligatory one in red, the selected row white on the selection colour.
    const auto divergencia = [](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        EstiloDivergencia(linha.value(u"TIPO"_s), linha.current(), estilo);
    };
    view_Conferencia->setCellStyle(divergencia);
    cxGridDBTableView1->setCellStyle(divergencia);
    // The console page's list takes no style sheet of its own: its selection colour is the rule's.
    QPalette paleta = cxGridDBTableView1->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(g, QPalette::Highlight, CorSelecaoConferencia());
        paleta.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    cxGridDBTableView1->setPalette(paleta);
    // The reception: a weight lost (the difference below zero) in red and bold, in its own column.
    view_RecepcaoFisica->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn& coluna,
                                         platform::CellStyle& estilo) {
        if (coluna.fieldName.compare(u"DIFERENCA_PESO"_s, Qt::CaseInsensitive) == 0)
            EstiloDiferencaPeso(linha.value(u"DIFERENCA_PESO"_s), linha.current(), estilo);
    });
    // The resolved occurrences' items under one caption line per occurrence (they come by it).
    view_ItensOcorrencias->setGroups(u"ID_NOTA_ENTRADA_OCORRENCIA"_s, [](const platform::GridRow& linha) {
        return u"Ocorrência: "_s + linha.value(u"ID_NOTA_ENTRADA_OCORRENCIA"_s).toString();
    });
    ExibeComponentesRecepcao(true);
    DBMemoComoResolver->setReadOnly(true);
    DBMemoComoResolver->setFixedWidth(260);

    // The tab shown, also by the opening (a divergence opens the conference): its pages follow the
    // note parameters before it is seen.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheetConferencia) TabSheetConferenciaShow();
    });
    // A page shown runs its own handler first (also when the opening puts the first page back, so
    // that no page's filter stays for the next note), then the change of page reads it again.
    connect(PageControlConferencia, &QTabWidget::currentChanged, this, [this] {
        QWidget* pagina = PageControlConferencia->currentWidget();
        if (pagina == tbsDivergenciaNota) tbsDivergenciaNotaShow();
        else if (pagina == tbsDivergenciaCompra) tbsDivergenciaCompraShow();
        else if (pagina == tbsDivergenciaResolvida) tbsDivergenciaResolvidaShow();
        if (isVisible()) pgcConferenciaChange();
    });
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeComponentesRecepcao(bool exibe)
{
    if (!exibe) {
        view_RecepcaoFisica->setDetail(nullptr, {}, {}, {});
        return;
    }
    // What each component of a material received, returned and was adjusted by, under its row.
    view_RecepcaoFisica->setDetail(ds_DivergenciaRecepcaoFisicaDet, u"CODIGO_MATERIAL"_s, u"CODIGO_MATERIAL_PAI"_s,
                                   {{u"DESCRICAO_PRODUTO"_s, u"Produto"_s, 260}, {u"UNIDADE"_s, u"Unidade"_s, 60},
                                    {u"QTDE_NOTA"_s, u"Qtde Nota"_s, 90}, {u"QTDE_RECEPCAO"_s, u"Qtde Recepção"_s, 90},
                                    {u"QTDE_REFATURAMENTO"_s, u"Qtde Refaturamento"_s, 90},
                                    {u"QTDE_COMPLEMENTO"_s, u"Qtde Complemento"_s, 90},
                                    {u"QTDE_DEVOLUCAO"_s, u"Qtde Devolução"_s, 90}, {u"PESO_NOTA"_s, u"Peso Nota"_s, 100},
                                    {u"PESO_RECEPCAO"_s, u"Peso Recepção"_s, 100},
                                    {u"PESO_REFATURAMENTO"_s, u"Peso Refaturamento"_s, 100},
                                    {u"PESO_COMPLEMENTO"_s, u"Peso Complemento"_s, 100},
                                    {u"PESO_DEVOLUCAO"_s, u"Peso Devolução"_s, 100},
                                    {u"QTDE_AJUSTE_ENTRADA"_s, u"Ajuste Entrada"_s, 90},
                                    {u"QTDE_AJUSTE_SAIDA"_s, u"Ajuste Saída"_s, 90}});
    view_RecepcaoFisica->expandAll();
}

int TF_Nota_Entrada_Detalhe_Novo::UtilizaConsoleDivergencia()
{
    platform::Query& parametros = lista_.Q_NotaEntradaParametro();
    if (!parametros.active() || parametros.isEmpty()) return 0;
    return PaginasConsoleVisiveis(parametros.field(u"UTILIZA_CONSOLE_DIVERGENCIA"_s).value()) ? 1 : 0;
}

void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow()
{
    const bool console = UtilizaConsoleDivergencia() == 1;
    for (QWidget* pagina : {tbsDivergenciaCompra, tbsDivergenciaResolvida})
        PageControlConferencia->setTabVisible(PageControlConferencia->indexOf(pagina), console);
    if (!console) {
        const QSignalBlocker sem(PageControlConferencia);
        PageControlConferencia->setCurrentWidget(tbsDivergenciaNota);
    }
    // The page on top is shown again with its tab.
    QWidget* pagina = PageControlConferencia->currentWidget();
    if (pagina == tbsDivergenciaNota) tbsDivergenciaNotaShow();
    else if (pagina == tbsDivergenciaCompra) tbsDivergenciaCompraShow();
    else if (pagina == tbsDivergenciaResolvida) tbsDivergenciaResolvidaShow();
}

void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange()
{
    Q_Compra->setFiltered(false);
    if (UtilizaConsoleDivergencia() != 1) return;
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    QWidget* pagina = PageControlConferencia->currentWidget();
    if (pagina == tbsDivergenciaNota) {
        Q_Compra->close();
        Q_Compra->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).bind(u"console"_s, 1).open();
    } else if (pagina == tbsDivergenciaCompra) {
        Q_DivergenciaCompra->close();
        Q_DivergenciaCompra->bind(u"sequencial_nota_entrada"_s, chave).open();
        b_EnviarAnalise->setEnabled(!Q_DivergenciaCompra->isEmpty());
        b_EnviarAnalise->setText(LegendaEnviarAnalise(valor("SITUACAO_NOTA").toString()));
    } else if (pagina == tbsDivergenciaResolvida) {
        Q_ItensOcorencias->close();
        Q_ItensOcorencias->bind(u"sequencial_nota_entrada"_s, chave).open();
        view_ItensOcorrencias->setUpdatesEnabled(false);
        view_ItensOcorrencias->resizeColumnsToContents();
        view_ItensOcorrencias->setUpdatesEnabled(true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow()
{
    Q_Compra->setFiltered(false);
    Q_Compra->onFilterRecord = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow()
{
    // The note's pending divergences only.
    Q_Compra->onFilterRecord = [](platform::Dataset& d, bool& aceita) {
        aceita = DivergenciaPendente(d.field(u"SITUACAO_DIVERGENCIA"_s).value());
    };
    Q_Compra->setFiltered(true);
    b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaResolvidaShow() {}

} // namespace tulva::entry_notes::detail
