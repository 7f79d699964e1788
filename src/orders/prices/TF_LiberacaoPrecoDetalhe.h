#pragma once

#include "frame/TF_DetailGrid5.h"
#include "platform/Sql.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tulva::platform {
class Connection;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBText;
class Field;
}

namespace tulva::orders::prices {

class TF_LiberacaoPreco;

// What the order detail hands over to make a release from an order item (TLiberacaoTelaPedido).
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;        // the customer's entity code
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;  // the agent's entity code
    double SEQUENCIAL_TABELA_PRECO = 0;
    double NUMERO_TABELA = 0;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;        // the item's unit value
    QDateTime DATA;                   // the order's issue date
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

// "Detalhes da Liberação de Preço": one release on the list's current row. It resolves the typed
// codes (agent, customer, table, condition, product), offers their lookups, proposes a table and
// a condition, fetches the product's table price and warns at once of a released price beyond
// the user's authority (the post decides). A stored release keeps its header: only the prices,
// flags, commission and quantity stay open. From an order, the hand-over (vLiberacaoTelaPedido)
// fills a new release or only the released price of the existing one and locks the rest; a
// release of an order item opened from the shown list is only shown.
class TF_LiberacaoPrecoDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco& lista, QWidget* parent = nullptr);
    ~TF_LiberacaoPrecoDetalhe() override;

    TF_LiberacaoPreco& lista;
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido; // filled by the order detail, one element
    bool CondicaoAtiva = true;
    bool Ativo = false;

    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    platform::DBEdit* DBEdit3 = nullptr; // agent
    platform::DBEdit* DBEdit1 = nullptr; // customer
    platform::DBEdit* DBEdit5 = nullptr; // table number
    platform::DBEdit* DBEdit6 = nullptr; // condition
    platform::DBEdit* DBEdit2 = nullptr; // product
    platform::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    platform::DBEdit* DBEdit9 = nullptr; // expected quantity
    platform::DBEdit* DBEdit4 = nullptr; // released price
    platform::DBEdit* DBEdit7 = nullptr; // commission
    platform::DBEdit* DBEdit8 = nullptr; // released cost
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    platform::DBCheckBox* ckhLiberarRede = nullptr;
    platform::DBCheckBox* DBChk_VendaLiberada = nullptr;
    platform::DBCheckBox* cxDBCheckBox1 = nullptr;     // "Altera Preço Custo"
    platform::DBCheckBox* AdrockDBCheckBox1 = nullptr; // "Altera Comissão"
    QLabel* lblPrecoLiberado = nullptr;
    platform::DBText* txtPrecoAnterior = nullptr;
    platform::DBText* txtPrecoCustoAnterior = nullptr;
    platform::DBText* txtUsuario = nullptr;

    // The edits' exits; false when the exit was cancelled (the focus stays).
    bool DBEdit3Exit();
    bool DBEdit1Exit();
    bool DBEdit5Exit();
    bool DBEdit6Exit();
    bool DBEdit2Exit();
    void AtualizaPrecoTabela(); // the date's and the quantity's exits
    void DBEdit4Exit();
    void CarregaLiberacaoTelaPedido();
    void SugereTabelaECondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicao(bool habilita);
    void ExibeQuantidadePrevista(bool exibe);

    void SpeedButton2Click();
    void SpeedButton8Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton1Click();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override; // F3 in the header edits

private:
    platform::Connection& banco() const;
    platform::Field* campo(const char* nome) const;
    QVariant valor(const char* nome) const;
    void define(const char* nome, const QVariant& v);
    bool editando() const;
    bool alterado() const;
    void ajustaCheck(platform::DBCheckBox* caixa, platform::DBEdit* edit, const char* campoValor);
    void cabecalhoEditavel(bool editavel);
    void recusaSaida(QWidget* edit, const QString& texto, bool erro = false);
    void pesquisa(QWidget* edit, const QString& sql, const platform::Params& p, int retorno, const QString& ordem,
                  int operador, int coluna, const char* destino, bool (TF_LiberacaoPrecoDetalhe::*saida)());
};

} // namespace tulva::orders::prices
