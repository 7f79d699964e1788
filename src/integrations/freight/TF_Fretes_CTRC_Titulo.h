#pragma once

#include "frame/TFilter.h"
#include "integrations/freight/RegrasFrete.h"
#include "platform/Connection.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::freight {

// "Informações para o Título": the data of the documents a bill's printing or release generates,
// the payable side ("Título a Pagar", or "Nota de Entrada" outside titles mode) and the
// receivable side ("Título a Receber"). `Prepara` proposes the company's freight parameters and
// the cargo nature's fixed items and shows the groups the facts ask for; "&OK" hands the nine
// items back through `Dados`.
class TF_Fretes_CTRC_Titulo : public frame::TFilter {
    Q_OBJECT
public:
    TF_Fretes_CTRC_Titulo(platform::Connection& banco, QWidget* parent = nullptr);

    // Before the dialog runs: the bill, its company and facts, and the register's title data
    // (their due dates proposed).
    void Prepara(double idFrete, double empresa, const FatosTitulo& fatos, const DadosTitulo& dados);
    // What the boxes hold.
    DadosTitulo Dados() const;

    QGroupBox* gbPagar = nullptr;
    QLineEdit* edObjetoCustoPagar = nullptr;
    QLabel* lblObjetoCustoPagar = nullptr;
    QLineEdit* edContaPagar = nullptr;
    QLabel* lblContaPagar = nullptr;
    QLabel* lblVencimentoPagar = nullptr;
    QDateEdit* edVencimentoPagar = nullptr;
    QPlainTextEdit* mmObservacaoPagar = nullptr;

    QGroupBox* gbReceber = nullptr;
    QLineEdit* edObjetoCustoReceber = nullptr;
    QLabel* lblObjetoCustoReceber = nullptr;
    QLineEdit* edEspecie = nullptr;
    QLabel* lblEspecie = nullptr;
    QDateEdit* edVencimentoReceber = nullptr;
    QLabel* lblLegendaContaReceber = nullptr;
    QLineEdit* edContaReceber = nullptr;
    QLabel* lblContaReceber = nullptr;
    QPlainTextEdit* mmObservacaoReceber = nullptr;

    // The exit handling of the boxes.
    void ObjetoCustoExit(QLineEdit* box, QLabel* descricao);
    void EspecieExit();
    void ContaExit(char lado);
    void VencimentoExit(QDateEdit* box);
    // `verifica_conta_contabil` for a side ('P' or 'R') and the account code.
    void VerificaContaContabil(char lado, const QString& conta);
    // The lookups (F3 in the box): the chosen code typed into the box and its exit run.
    void PesquisaObjetoCusto(char lado);
    void PesquisaEspecie();
    void PesquisaConta(char lado);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisa(QLineEdit* box, const QString& sql, const platform::Params& parametros);
    // A code box and its lookup enabled and white, or disabled in the menu colour.
    void habilita(QLineEdit* box, bool sim);
    bool naturezaFixaCusto(char lado) const { return lado == 'P' ? custoPagarFixo_ : custoReceberFixo_; }

    platform::Connection& banco_;
    double empresa_ = 0;
    int planoUnificado_ = 0;
    bool custoPagarFixo_ = false;
    bool custoReceberFixo_ = false;
    QTime horaPagar_;
    QTime horaReceber_;
};

} // namespace tulva::integrations::freight
