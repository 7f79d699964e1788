#pragma once

#include "fiscal_docs/entry_prints/RegrasImpressaoEntrada.h"
#include "frame/TFilter.h"

class QLabel;
class QLineEdit;

namespace tulva::platform {
class Connection;
class DBEdit;
class Field;
} // namespace tulva::platform

namespace tulva::fiscal_docs::entry_prints {

class JanelaNotaEntrada;

// "Impressão": shown modally by the entry-note window before its note print, it completes the
// note's customer, rural property and carrier as the company's billing method asks
// (calculo_faturamento). Opening puts the note in edit and the window's id_propriedade at 0.
// OK: under any method but C the customer must be registered ("Cliente não cadastrado !", the
// dialog stays); an empty CGC_CLIENTE takes the supplier's CNPJ when a customer has it; the
// property typed goes into id_propriedade and the note's ID_PROPRIEDADE_RURAL (an empty one clears
// it); a note in edit is posted and its cached updates applied and committed, then mrOk. A failed
// apply is reported and leaves the note's changes pending in the window, the dialog open. Cancel:
// id_propriedade 0, mrCancel, the note's changes left in the window.
class TF_Nota_Entrada_Impressao : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Impressao(JanelaNotaEntrada& janela, QWidget* parent = nullptr);

    QLabel* lblCliente = nullptr;
    platform::DBEdit* edtCliente = nullptr;
    QPushButton* btnCliente = nullptr;
    platform::DBEdit* edtRazaoSocialCliente = nullptr;
    QLabel* lblPropriedade = nullptr;
    QLineEdit* edtPropriedade = nullptr;
    QPushButton* btnPropriedade = nullptr;
    QLabel* lblDescricaoPropriedade = nullptr;
    QLabel* lblTransportadora = nullptr;
    platform::DBEdit* edtTransportadora = nullptr;
    QPushButton* btnTransportadora = nullptr;
    QLabel* lblNomeTransportadora = nullptr;

    MetodoFaturamento metodo() const { return metodo_; }

    void btnClienteClick();
    void btnPropriedadeClick();
    void btnTransportadoraClick();
    void edtClienteExit();
    void edtPropriedadeExit();
    void edtTransportadoraExit();

protected:
    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Connection& banco();
    platform::Field& campo(const QString& nome);
    void mostraLinhaCliente(bool visivel);
    void mostraLinhaPropriedade(bool visivel);

    JanelaNotaEntrada& janela_;
    MetodoFaturamento metodo_ = MetodoFaturamento::Outro;
};

} // namespace tulva::fiscal_docs::entry_prints
