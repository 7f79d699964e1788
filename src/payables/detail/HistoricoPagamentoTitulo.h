#pragma once

#include "payables/detail/RegrasHistoricoPagar.h"
#include "platform/FormBuilder.h"
#include "platform/printing/Report.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace tulva::platform {
class Connection;
class DBEdit;
class DBGrid;
class DataSource;
class Dataset;
class Query;
} // namespace tulva::platform

namespace tulva::payables::detail {

// The title's paid totals by currency, one row: VALOR_LIQUIDADO_N (bank payments in
// MOEDA_NACIONAL, invoice settlements of a title in any currency but MOEDA_ESTRANGEIRA1),
// VALOR_LIQUIDADO1_E and VALOR_LIQUIDADO2_E (with CONTA_MOEDA_INTERNACIONAL 0 the sum of
// MOEDA_ESTRANGEIRA1 (2), or of the first (second) foreign payment currency when that is 0;
// otherwise of the first (second) foreign payment currency), and CIFRA_LIQUIDADO1_E and
// CIFRA_LIQUIDADO2_E the symbols of the currencies those two sums are in. Parameter :titulo.
QString SqlTotaisHistoricoPagar();
// The settings and the title's foreign payment currencies (its first and second bank payments,
// by movement, in a currency other than the national one), with their symbols and those of
// MOEDA_NACIONAL and MOEDA_ESTRANGEIRA1. Parameter :titulo.
QString SqlMoedasHistoricoPagar();
// The panel's entry from that row and the title's own currency.
EntradaPainelPagamento EntradaDoPainel(const platform::Dataset& moedas, bool tituloEstrangeiro, const QString& cifraTitulo);

// The related tabs' queries, parameter :titulo: the electronic payments cancelled, newest first;
// the settlements cancelled (TIPO 'P'), newest first; the conversion's origin titles (the item's
// value) and its destination titles (their own value, with the conversion's key, date and value);
// the advance titles that paid this one.
QString SqlCancelamentoPagFor();
QString SqlCancelamentoBaixa();
QString SqlConversaoOrigem();
QString SqlConversaoDestino();
QString SqlTitulosAdiantamento();
// An advance's compensation (one row a distinct advance value, the first shown): VALOR_ADIANTAMENTO,
// T_COMPENSADO, T_RESARCIDO and SALDO over what reimbursed it (its receivables' received part),
// the entry-note due-date rows that took from it, an occurrence of the company's
// OCORRENCIA_ADIANTAMENTO (the value less those rows), its one entry note (the smaller of the
// note's total and the value), for an advance title (origin A) not refused, with a commitment in
// its cost split and not a trip advance; and the settlements that took from it whatever the
// title. An advance without note nor reimbursement gives a row of its value alone.
QString SqlCompensacaoAdiantamento();

// What the history's print shows above and below its rows.
struct CabecalhoHistorico {
    QString empresa, numeroTitulo, fornecedor;
    QDate vencimento;
    double valor = 0;
};
struct ResumoHistorico {
    double original = 0, atualizado = 0, liquidadoNacional = 0, liquidadoEstrangeiro = 0, emAberto = 0;
};

// The "Histórico Pagamento" report: the logo, the title's header and the column titles; one line
// a history row; the summary lines as LinhasDaImpressao places them; the footer with the printing
// moment and the page.
class RelatorioHistoricoPagamento : public platform::Report {
public:
    // The rows are the history's dataset, walked by the report from its first row.
    RelatorioHistoricoPagamento(platform::Dataset& linhas, const CabecalhoHistorico& cabecalho,
                                const ResumoHistorico& resumo, const LinhasImpressao& linhasResumo,
                                std::function<QImage()> logotipo = {});

protected:
    void prepare() override;

private:
    std::unique_ptr<platform::RowSource> linhas_;
    platform::ImageOnce logotipo_;
};

// The tab "Histórico Pagamento": the history grid (reversal rows red), its legend, the totals
// panel (national column from the title row and the totals, quotation and foreign columns for a
// title in a foreign currency) and "Im&prime".
class AbaHistoricoPagamento {
public:
    AbaHistoricoPagamento(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo,
                          QWidget* dono);

    // The show step: the history (the design text given back first), the totals and the settings
    // reopened for the title, the panel laid out, "Im&prime" enabled only with rows.
    void Carrega(const QVariant& chave, bool tituloEstrangeiro, const QString& cifraTitulo);
    // Entering the tab: the layout again, COTACAO_HOJE shown as 0 once nothing is open.
    void EntraNaAba();
    // "Im&prime": refused without rows, otherwise the report through the preview window.
    void Imprime();
    // The print's summary lines as the screen shows them now.
    LinhasImpressao LinhasDaTela() const;
    // The report of the rows shown, built at any moment (the print and its tests).
    std::unique_ptr<RelatorioHistoricoPagamento> Relatorio();

    QString sql_baixa;                       // the history's design text
    platform::Query* Q_Baixa = nullptr;
    platform::Query* Q_TotaisBaixa = nullptr;
    platform::Query* Q_MoedasBaixa = nullptr;
    platform::DataSource* DS_Baixa = nullptr;
    platform::DataSource* DS_TotaisBaixa = nullptr;
    platform::DBGrid* GridBaixa = nullptr;
    QPushButton* B_Imprime = nullptr;
    QWidget* pnlTotais = nullptr;
    QLabel *lblMoedaNacional = nullptr, *lblCotacao = nullptr, *lblMoedaEstrangeira = nullptr;
    QLabel *lblLiquidado = nullptr, *lblLiquidado1 = nullptr, *lblLiquidado2 = nullptr, *lblEmAberto = nullptr;
    platform::DBEdit* DBE_EmAbertoNacional = nullptr;
    PainelPagamento painel;                  // the last layout applied

private:
    struct Linha {
        QLabel* legenda = nullptr;
        platform::DBEdit* nacional = nullptr;
        platform::DBEdit* cotacao = nullptr;
        platform::DBEdit* estrangeira = nullptr;
    };
    Linha linha(const char* nome, const QString& legenda, platform::DataSource* fonte, const char* nacional,
                const char* cotacao, const char* estrangeira);
    void posiciona(Linha& l, int topo);
    void AjustaPainel();

    platform::DataSource* titulo_;
    QWidget* dono_;
    QAction* imprime_ = nullptr;       // the grid's pop-up item, enabled with the button
    Linha original_, atualizado_, liquidado_, liquidado1_, liquidado2_, emAberto_;
    bool estrangeiro_ = false;
    QString cifraTitulo_;
    QVariant chave_;
};

// The related read-only tabs, each a query bound by the title's key: "Histórico Cancelamento
// PagFor", "Hist. Cancelamento Baixa", "Conversão" (origin and destination grids, the rows of
// the title on screen navy and bold, the panel of the destination's conversion) and "Títulos de
// Adiantamento" (with "Total Pago").
class AbasRelacionadasPagar {
public:
    AbasRelacionadasPagar(const platform::FormBuilder& ui, platform::Area pagFor, platform::Area baixa,
                          platform::Area conversao, platform::Area adiantamentos);
    // The advance's totals "Valor Título", "Compensado", "Ressarcido" and "Saldo" in `area`.
    void MontaCompensacao(const platform::FormBuilder& ui, platform::Area area);
    // Every query reopened for the title; the totals shown only for an advance title.
    void Carrega(const QVariant& chave, bool adiantamento = false);

    platform::Query *Q_CancelamentoPagFor = nullptr, *Q_CancelamentoBaixa = nullptr, *Q_ConversaoOrigem = nullptr,
                    *Q_ConversaoDestino = nullptr, *Q_TitulosAdiantamento = nullptr;
    platform::DBGrid *GridCancelamentoPagFor = nullptr, *GridCancelamentoBaixa = nullptr, *GridOrigem = nullptr,
                     *GridDestino = nullptr, *GridAdiantamentos = nullptr;
    platform::DBEdit *DBE_Conversao = nullptr, *DBE_DataConversao = nullptr, *DBE_ValorConversao = nullptr,
                     *DBE_TotalPago = nullptr;
    platform::Query* Q_Compensacao = nullptr;
    QWidget* pnlCompensacao = nullptr;
    platform::DBEdit *DBE_ValorAdiantamento = nullptr, *DBE_Compensado = nullptr, *DBE_Ressarcido = nullptr,
                     *DBE_Saldo = nullptr;

private:
    QVariant chave_;
};

} // namespace tulva::payables::detail
