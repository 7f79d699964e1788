#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QPointer>

class QLabel;

namespace tulva::platform {
class DBEdit;
class DBMemo;
class DBRadioGroup;
class Dataset;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe;

// "Tributação Nota Avulsa": one tax line typed by hand, the current row of the header's
// Q_Tributacao (through DS_Tributacao), opened by the header's "Adi&ciona" and "Modi&fica". The
// header checks the line before it is stored (its before-post); this window's exits check the
// nature as it is typed, name the tax type and keep the values the treatment allows.
//
// Opening a stored line only sets what can be typed: the values it holds stay as stored (a
// "Substituição Tributária" line keeps its tax); a treatment chosen in the window zeroes what it
// does not take.
class TF_Nota_Avulsa_Detalhe_Tributacao : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe* cabecalho);

    platform::DBEdit* edtNaturezaOperacao = nullptr;
    QPushButton* b_natureza = nullptr;
    platform::DBEdit* edtNomeNatureza = nullptr;
    platform::DBEdit* edtTipoImposto = nullptr;
    QPushButton* b_tipo_imposto = nullptr;
    platform::DBEdit* edtDescricaoTipoImposto = nullptr;
    platform::DBRadioGroup* rgTipoTributacao = nullptr;
    QLabel* lblBaseCalculo = nullptr;
    platform::DBEdit* edtBaseCalculo = nullptr;
    platform::DBEdit* edtAliquota = nullptr;
    platform::DBEdit* edtImpostoDebitado = nullptr;
    platform::DBEdit* edtAliquotaCorrespondente = nullptr;
    platform::DBMemo* memoObservacoes = nullptr;

    // The nature's exit: refused (its message, the focus kept) when it does not exist or is not
    // of the note's state; otherwise its name in upper case.
    void edtNaturezaOperacaoExit();
    // The tax type's exit: its description (none for the generated types), and "Substituição
    // Tributária" offered only for ICMS.
    void edtTipoImpostoExit();
    // The rate's exit: the tax from the rate and the base.
    void edtAliquotaExit();
    // HabilitaDesabilita: what can be typed for the treatment chosen and the tax type;
    // alteraValores also zeroes (and empties) what the treatment does not take.
    void HabilitaDesabilita(bool alteraValores);
    // The lookups of the nature (natures of the note's state, operation 'S') and of the tax type
    // (the outgoing taxes of the company's country that may be typed).
    void b_naturezaClick();
    void b_tipo_impostoClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Dataset& linha() const;
    bool editando() const;
    int tratamentoEscolhido() const;

    TF_Nota_Avulsa_Detalhe* cabecalho_;
};

// The tax-line window while the header exists, empty otherwise.
extern QPointer<TF_Nota_Avulsa_Detalhe_Tributacao> F_Nota_Avulsa_Detalhe_Tributacao;

} // namespace tulva::manual_notes
