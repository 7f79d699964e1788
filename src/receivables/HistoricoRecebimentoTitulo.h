#pragma once

#include "platform/FormBuilder.h"

#include <QString>
#include <QVariant>

class QLabel;
class QWidget;

namespace tulva::platform {
class DBEdit;
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// The receipts of a title, one row per settlement whatever its path, parameter :sequencial (the
// title's key), ordered by DATA then BANCO. SITUACAO is "Aprovação", or "Aguardando Aprovação"
// for an invoice receipt still waiting in the finance workflow. ESPECIE: the bank movement's
// species, "PRE" (cheque), "FAT" (invoice) or "BAI" (a title written off with no receipt row).
QString SqlBaixa();
// The one settings row with the symbols of the three currencies and CONTA_MOEDA_INTERNACIONAL,
// and MOEDA_INTERNACIONAL1/2 (with their symbols): the currencies of the title's first and
// second bank receipts (by movement) in a currency other than the national one. Parameter :chave.
QString SqlConfigTulva();
// The received totals: one row, VALOR_LIQUIDO_N, _E1, _E2 and _DOLAR, from the title's bank,
// cheque and invoice receipts (those with an exchange-contract movement by their movements).
// Parameters :chave, :moeda_internacional1, :moeda_internacional2.
QString SqlResumo();

// What the totals panel's layout depends on.
struct EntradaPainelTotais {
    QString cifraNacional;             // symbol of MOEDA_NACIONAL
    QString cifraEstrangeira1;         // symbol of MOEDA_ESTRANGEIRA1, empty without one
    QString cifraEstrangeira2;
    int contaMoedaInternacional = 0;   // CONTA_MOEDA_INTERNACIONAL
    bool recebimento1 = false;         // the title has a first foreign receipt currency
    QString cifraRecebimento1;
    bool recebimento2 = false;         // and a second
    QString cifraRecebimento2;
    QString cifraTitulo;               // the title's CIFRA
};

// The totals panel laid out: captions, which foreign "Liquidado" lines show, where the "Em
// Aberto" row stands (its caption and its values, pixels from the panel's top) and the height.
struct PainelTotais {
    QString legendaNacional;           // "Moeda Nacional (R$) "
    QString legendaEstrangeira;        // the title's symbol
    bool linha1 = false, linha2 = false;
    QString legendaLinha1, legendaLinha2;
    int topoLegendaEmAberto = 0, topoValoresEmAberto = 0;
    int altura = 0;
};
PainelTotais LayoutPainelTotais(const EntradaPainelTotais& e);

// The tab "Histórico Recebimento": the receipts grid and, under it, the totals panel (national
// column from the title row and the received totals, quotation and foreign columns shown only
// for a title in a foreign currency).
class AbaHistoricoRecebimento {
public:
    // Builds the page's contents; titulo is the titles list's row.
    AbaHistoricoRecebimento(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo);

    // Reopens the receipts for the title (show step 9).
    void CarregaBaixas(const QVariant& chave);
    // Reopens the settings row and then the received totals with its two currencies (step 12).
    void CarregaResumo(const QVariant& chave);
    // Lays the totals panel out (step 27); the title's CIFRA from its row.
    void AjustaPainel(const QString& cifraTitulo);
    // The quotation and foreign columns, shown for a title in a foreign currency.
    void MostraColunasEstrangeiras(bool estrangeira);
    // The captions back to their base texts (on close).
    void RestauraLegendas();
    // Whether anything was received in the national or either foreign currency.
    bool AlgoRecebido() const;
    bool TemBaixas() const;

    platform::Query* Q_Baixa = nullptr;
    platform::Query* Q_ConfigTulva = nullptr;
    platform::Query* Q_Resumo = nullptr;
    platform::DataSource* DS_Baixa = nullptr;
    platform::DataSource* DS_Resumo = nullptr;
    platform::DBGrid* GridBaixa = nullptr;
    QWidget* pnlTotais = nullptr;
    QWidget* pnlColunasTotais = nullptr;
    QLabel* lblMoedaNacional = nullptr;
    QLabel* lblCotacao = nullptr;
    QLabel* lblMoedaEstrangeira = nullptr;
    QLabel* lblLiquidado = nullptr;
    QLabel* lblLiquidado1 = nullptr;
    QLabel* lblLiquidado2 = nullptr;
    QLabel* lblEmAberto = nullptr;
    PainelTotais painel;               // the last layout applied
    double escala = 1;                 // the panel's pixels per layout pixel (the font's height over 12)

private:
    struct Linha {
        QLabel* legenda = nullptr;
        platform::DBEdit* nacional = nullptr;
        platform::DBEdit* cotacao = nullptr;
        platform::DBEdit* estrangeira = nullptr;
    };
    Linha linha(const platform::FormBuilder& ui, const char* nome, const QString& legenda, int topo,
                platform::DataSource* fonteNacional, const char* nacional, const char* cotacao,
                platform::DataSource* fonteEstrangeira, const char* estrangeira);
    void posiciona(Linha& l, int topoLegenda, int topoValores);

    platform::DataSource* titulo_;
    Linha original_, atualizado_, liquidado_, liquidado1_, liquidado2_, emAberto_;
    bool estrangeira_ = false;
};

} // namespace tulva::receivables
