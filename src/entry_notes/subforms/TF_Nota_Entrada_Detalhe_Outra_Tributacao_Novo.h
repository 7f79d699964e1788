#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::platform {
class DBCheckBox;
class DBEdit;
class DBText;
} // namespace tulva::platform

class QPushButton;
class QWidget;

namespace tulva::entry_notes {
class TributacaoNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Detalhes Imposto": an other tax of the entry note (withholdings among them), the current row of
// the detail window's other-tax dataset (through its source): the tax type with its name and
// lookup, the withholding code with its description and lookup (its panel shown only for a type
// that goes to the annual withholding return), the base, the rate (fixed by some types) and the
// value, which the released box lets the user type. A closed or cancelled note's line is only
// shown; a stored line keeps its type and code. The line's checks before it is stored are the
// detail window's.
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TributacaoNotaEntrada& detalhe);

    QWidget* Panel1 = nullptr;
    platform::DBEdit* DBEdit4 = nullptr; // CODIGO_TIPO_IMPOSTO
    QPushButton* b_imposto = nullptr;
    platform::DBText* DBText3 = nullptr; // NOME_IMPOSTO
    QWidget* PanelCodigoRetencao = nullptr;
    platform::DBEdit* DBEdit5 = nullptr; // CODIGO_RETENCAO
    QPushButton* b_CodigoRetencao = nullptr;
    platform::DBText* DBText1 = nullptr; // DESCRICAO_CODIGO_RETENCAO
    QWidget* Panel3 = nullptr;
    platform::DBEdit* DBEdit1 = nullptr; // BASE_CALCULO
    platform::DBEdit* DBEdit2 = nullptr; // ALIQUOTA
    platform::DBEdit* DBEdit3 = nullptr; // IMPOSTO_CREDITADO
    platform::DBCheckBox* chkLiberadoImposto = nullptr; // LIBERADO_IMPOSTO_CREDITADO

    void b_impostoClick();
    // The tax type typed: its name, a type the note's category may not take refused, its fixed
    // rate, and the withholding panel shown (focus on the code) or hidden with the code cleared.
    void DBEdit4Exit();
    void b_CodigoRetencaoClick();
    // The withholding code typed: it must be one the type permits; its description.
    void DBEdit5Exit();
    // A base or rate changed unchecks the released box; the value is then rate x base.
    void DBEdit1Exit();
    void DBEdit2Exit();
    // The released box: the value typed (the box editable, light yellow) or computed again.
    void chkLiberadoImpostoClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& linha() const;
    bool editando() const;
    void SaiValor(double& antigo, double& novo, const char* coluna);

    TributacaoNotaEntrada& detalhe_;
    double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;
};

} // namespace tulva::entry_notes::subforms
