#pragma once

#include "frame/TF_Single_Form.h"
#include "payments/cheques/ImpressaoCheque.h"
#include "platform/printing/MatrixPrinter.h"

#include <QPointer>
#include <QtGlobal>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace tulva::platform {
class Connection;
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::payments::cheques {

class ListaCheques;
class TF_Impressao_Cheque_Modifica_Brovanta;

// A cheque of a numbering run, as the selection gives it (Q_Cheque).
struct ChequeDaVez {
    QString documento;
    QString nominal;
    QDate data;
    double valor = 0;
    qint64 movimento = 0;
};

// "Impressão dos Cheques": one customer's pre-printed continuous cheques. The cheque movements
// of an account not numbered yet (species "CHE", DOCUMENTO "-") are listed from the window's own
// work list (ListaCheques); the user adds ("&Adiciona"), changes the payee of ("&Modifica") and
// drops ("&Exclui") cheques, and "&Cheque" numbers the first Final - Inicial + 1 of them from
// Inicial, printing their faces when asked; then their backs, their copy listing and the list of
// issued cheques when asked, and the run's cheques leave the list. "&Verso", "Cóp&ia ",
// "&Relação" and "Reci&bo" print the same documents apart.
//
// A movement receives its number and payee only once its face job was handed to the print
// system: a cancelled, previewed or refused job numbers no movement. The work rows of the run are
// numbered whatever the answer about the faces (the list then shows which numbers the run gave).
class TF_Impressao_Cheque_Brovanta : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Brovanta(QWidget* parent = nullptr);
    ~TF_Impressao_Cheque_Brovanta() override;

    // The tool bar.
    QPushButton* B_Print = nullptr;
    QPushButton* b_verso = nullptr;
    QPushButton* SpeedButton1 = nullptr;   // copy listing
    QPushButton* b_relacao = nullptr;
    QPushButton* SpeedButton2 = nullptr;   // receipts
    // The account.
    QLineEdit* AdrockSpinEdit1 = nullptr;  // "Banco"
    QLineEdit* Edit1 = nullptr;            // "Agência"
    QLineEdit* AdrockSpinEdit2 = nullptr;  // "Conta"
    QLineEdit* Edit2 = nullptr;            // the bank's name
    QLineEdit* Edit3 = nullptr;            // the agency's name
    QLineEdit* Edit4 = nullptr;            // the account's name
    QPushButton* b_conta = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* b_executa = nullptr;
    QLineEdit* AdrockSpinEdit3 = nullptr;  // "Inicial"
    QLineEdit* AdrockSpinEdit4 = nullptr;  // "Final"
    // The list.
    QPushButton* B_selecionar = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QLabel* DBText1 = nullptr;             // the total, beside "Valor Total"
    platform::Query* TB_Work_Cheque = nullptr;
    platform::DataSource* DS_Work_Cheque = nullptr;
    platform::Query* Q_Total = nullptr;
    platform::Query* Q_Cheque = nullptr;
    platform::Query* TB_Banco = nullptr;
    platform::MatrixPrinter RDprint1;
    TF_Impressao_Cheque_Modifica_Brovanta* F_Modifica = nullptr;

    qint64 seq_conta = 0;
    qint64 seq_agencia = 0;
    QString clausula_in_movimento;

    platform::Connection& banco() const;
    ListaCheques& Lista() const { return *lista_; }
    // The numbers typed in the boxes (0 when empty).
    int Banco() const;
    qint64 Inicial() const;
    qint64 Final() const;
    // The cheques chosen in the grid, in the list's order.
    std::vector<qint64> ChequesEscolhidos() const;
    // The cheque selection of a run: the first Final - Inicial + 1 cheques of the account in the
    // list, by DOCUMENTO, NOMINAL and movement.
    std::vector<ChequeDaVez> SelecaoCheques();
    // The list of the account shown again, with its buttons and total.
    void MostraLista();

    void AdrockSpinEdit1Exit();
    void Edit1Exit();
    void AdrockSpinEdit2Exit();
    void b_contaClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void b_executaClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_selecionarClick();
    void B_PrintClick();
    void b_versoClick();
    void SpeedButton1Click();
    void b_relacaoClick();
    void SpeedButton2Click();

    // The three print routines and the issued-cheques list. The faces are numbered from inicial.
    void ImprimeCheque(const std::vector<ChequeDaVez>& cheques, qint64 inicial);
    void ImprimeVerso();
    void ImprimeCopia();
    void MostraRelacao(const std::vector<ChequeDaVez>& cheques);

private:
    // Whether the focus leaving a box stays in this window (a box left for a message box is not).
    bool DentroDaJanela() const;
    void AtualizaBotoes();
    void AtualizaTotal();
    // The layout of the bank in the bank box; "Banco Inexistente !" and a silent stop when the
    // bank has no row.
    LayoutCheque LayoutDoBancoAtual();
    // The rows of the shown list, read again, in the order shown: movement and amount.
    std::vector<std::pair<qint64, double>> RelerLista();

    std::unique_ptr<ListaCheques> lista_;
    // A box's exit check under way (its message box takes the focus and leaves the box again).
    bool saindoBanco_ = false;
    bool saindoAgencia_ = false;
    bool saindoConta_ = false;
};

extern QPointer<TF_Impressao_Cheque_Brovanta> F_Impressao_Cheque_Brovanta;

// The window export ex_impressao_cheque_brovanta.
void MostraImpressaoCheque(bool modal);

} // namespace tulva::payments::cheques
