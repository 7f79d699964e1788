#pragma once

#include "frame/TF_DetailGrid2.h"
#include "payables/detail/CustoTituloPagar.h"

class QLabel;

namespace tulva::platform {
class DBEdit;
class DBMemo;
class DataSource;
}

namespace tulva::payables::detail {

class TF_Titulo_Pagar_Detalhe;

// "Distribuição Financeira": one cost row of the detail's Q_Custo_Titulo_Pagar typed (amount,
// commitment or ledger account, cost object, observation, accounting history). Opened by the
// detail's "A&diciona" and "M&odifica" (NovoRegistro / AlteraRegistro, or shown over a row the
// detail put in insert or edit in return mode). verifica_conta_contabil reads the account of the
// commitment (unified chart) and fills and locks, opens, or clears and locks the object. "&Grava"
// refuses an empty commitment before any database check; in return mode it posts the row (the
// detail's checks before posting) and applies it inside the wizard's unit, else the base's save.
// The close reopens the detail's totals.
class TF_Titulo_Pagar_Detalhe_Custo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe& detalhe);

    void verifica_conta_contabil(const QVariant& empenho);
    // The account facts last read (possui_objeto_custo ...), for the detail's checks.
    const ContaContabil& Conta() const { return conta_; }

    int plano_contas_unificado = 0;
    QLabel *DBText13 = nullptr, *DBText12 = nullptr; // "Distribuído", "A Distribuir"
    platform::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    QLabel *DBText1 = nullptr, *DBText2 = nullptr, *DBText4 = nullptr, *L_Conta_Contabil = nullptr, *lblEmpenho = nullptr;
    QPushButton *b_objeto = nullptr, *b_empenho = nullptr, *btn_historico = nullptr;
    platform::DBMemo* DBMemo1 = nullptr;
    QWidget *gbDestino = nullptr, *Panelhistorico = nullptr;

    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_objetoClick();
    void b_empenhoClick();
    void btn_historicoClick();

protected:
    void FormShow() override;
    void B_GravaClick() override;
    bool FechaRegistro() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVariant valor(const char* coluna) const;
    void define(const char* coluna, const QVariant& valor);
    void TravaObjeto(bool trava);
    void ContaDoObjeto(bool restrito);
    bool devolucao() const;
    platform::Connection& banco() const;

    TF_Titulo_Pagar_Detalhe& detalhe_;
    ContaContabil conta_;
};

} // namespace tulva::payables::detail
