#pragma once

#include "frame/TF_Single_Form.h"
#include "orders/shipping/RomaneioPedidos.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace tulva::platform {
class DBGrid;
class JitOff;
class Query;
}

namespace tulva::orders::shipping {

// What the order list hands a romaneio window: the company, its period, the team or region
// searched ("0": every one), the filter mode ("R" region, else team), and its two checks. A check
// left empty accepts (the customer joins as the database user at the server's time; any freight).
struct ContextoListaPedidos {
    double empresa = 0;
    QDate data;
    QDate dataFinal;
    QString equipe = QStringLiteral("0");
    QString regiao = QStringLiteral("0");
    QString filtro = QStringLiteral("R");
    ChecaCliente checaCliente;                        // `validaClienteInadimplenteRomaneio`
    std::function<bool(double romaneio)> validaFrete; // `ValidaTipoFretePedidoRomaneio` (shows its own box)
    // The romaneio picked by "Selecione o Romaneio" when "Deseja gerar um novo romaneio? " is
    // answered No: nothing when cancelled. Empty: the dialog itself.
    std::function<std::optional<double>(const QString& filtro)> selecionaRomaneio;
};

// The one frame of "Adiciona Pedido ao Romaneio" and its loading-order variant: the offered
// orders (left, DBGrid1) and the romaneio being built (right, DBGrid2) with the buttons between
// them, the observations, the count and the weight. The two windows differ only by `Variante`:
// the lists' statements (RomaneioPedidos.h), the marchant sorting and numbering (RegrasRomaneio.h),
// the cost object and picked batches of the loading-order window, its refusal to close while a
// romaneio is on screen. Both lists open with JIT off (one statement over many rows).
class JanelaRomaneio : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    JanelaRomaneio(Variante variante, ContextoListaPedidos contexto, QWidget* parent = nullptr);
    ~JanelaRomaneio() override;

    const Variante variante;
    ContextoListaPedidos contexto;

    // --- datasets
    platform::Query* Q_Pedidos = nullptr;           // the offered orders, from one of the four below
    platform::Query* Q_Pedido_Romaneio = nullptr;
    QString Q_PedidosEquipe, Q_PedidosRegiao;       // the order list replaces "/*FILTRO_PEDIDOS*/" in these
    QString Q_PedidoEquipeFiltroData, Q_PedidoRegiaoFiltroData;

    // --- controls
    platform::DBGrid* DBGrid1 = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    QGroupBox* gbRomaneio = nullptr;
    QPushButton* b_enviar = nullptr;
    QPushButton* b_Romaneio = nullptr;
    QPushButton* b_Adiciona_Todos = nullptr;
    QPushButton* b_Adiciona = nullptr;
    QPushButton* b_Remove_Todos = nullptr;
    QPushButton* b_Remove = nullptr;
    QPushButton* b_Sobe = nullptr;
    QPushButton* b_Desce = nullptr;
    QCheckBox* chkMeusPedidos = nullptr;  // "Adiciona Pedido ao Romaneio" only
    QCheckBox* CHK_FiltroData = nullptr;
    QDateEdit* DataInicialFiltro = nullptr;
    QDateEdit* DataFinalFiltro = nullptr;
    QPushButton* B_Filtrar = nullptr;
    QRadioButton* rbFantasia = nullptr;   // "Identificar clientes por"
    QRadioButton* rbRazaoSocial = nullptr;
    QPlainTextEdit* Observacoes = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblPeso = nullptr;

    // --- state
    QString sequencial_romaneio;   // empty: no romaneio on screen
    int existe_romaneio = 0;
    int alterarPedidos = 0;        // the user's rights, read by equality of the login
    int visualizaPedidosUsuario = 0;
    int permiteAlterarRomIntegrado = 0;

    // --- operations
    void b_AdicionaClick();
    void b_Adiciona_TodosClick();
    void b_RemoveClick();
    void b_Remove_TodosClick();
    void b_SobeClick();
    void b_DesceClick();
    void b_EnviarClick();
    void B_FiltrarClick();
    void chkMeusPedidosClick();
    void AbrePedidos();
    void AbreRomaneio();
    // "Romaneio": a romaneio of the user not sent yet shown to go on with (the loading-order
    // window then appends to it, existe_romaneio 1); the routing guard warns about a routed one.
    void DefineRomaneio(double romaneio);

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc: as the close box
    void AtualizaBotaoRomaneio();
    void AtualizaBotoes();
    void AtualizaBotoesAdicao(); // ">" and ">>": rows offered, and the routing guard
    void AplicaNomeCliente();

private:
    double romaneio() const { return sequencial_romaneio.toDouble(); }
    bool temRomaneio() const { return !sequencial_romaneio.isEmpty(); }
    std::vector<PedidoAdicionado> pedidosEscolhidos(bool todos);
    PedidoAdicionado linhaOferecida() const;
    // The romaneio of an add without one on screen: created or picked; false ends the add.
    bool GeraOuSelecionaRomaneio(bool todos);
    void adiciona(bool todos);
    bool remove(const std::vector<double>& pedidos); // false: refused, nothing removed
    void fechaRomaneio();
    void atualizaTotais();
    std::optional<InclusaoRomaneio> checaCliente(double empresa, double cliente);
    QString sqlAtual() const;
    // With a romaneio on screen: the question of "Adiciona Pedido ao Romaneio" (send, or empty
    // it), the loading-order window's silent refusal.
    bool podeFechar();
    int LayoutExportacao(); // LAYOUT_EXPORTACAO_DADOS of the company: the router's name

    bool filtroEntrega_ = false;
    bool enviando_ = false;
    bool roteirizado_ = false; // the romaneio on screen's routing state, read per open of its list
    int maiorOrdem_ = 0;       // its highest loading number, likewise
};

} // namespace tulva::orders::shipping
