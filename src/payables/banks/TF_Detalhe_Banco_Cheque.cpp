// The dialogs that place the parts of a bank's cheque, one class over their table.
#include "payables/banks/TF_Detalhe_Banco_Cheque.h"

#include "payables/banks/RegrasBanco.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Dataset.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(const DialogoCheque& dialogo, platform::DataSource* banco,
                                                 platform::Database* database, QWidget* parent)
    : TF_Single_Form(parent), dialogo_(dialogo)
{
    using platform::Arrange, platform::at;
    setObjectName(QString::fromLatin1(dialogo.classe).mid(1));
    setWindowTitle(QString::fromUtf8(dialogo.titulo));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    edtLinha = corpo.edit(u"edtLinha"_s, {banco, QString::fromLatin1(dialogo.linha)}, u"Linha"_s, at(0, 1));
    edtColuna = corpo.edit(u"edtColuna"_s, {banco, QString::fromLatin1(dialogo.coluna)}, u"Coluna"_s, at(1, 1));
    if (dialogo.extra == ExtraCheque::QuantidadeCasasAno) {
        // A fixed list, as constant rows, so the combo shows it like a table.
        Q_QtdCaracteres = ui.query(u"Q_QtdCaracteres"_s,
                                   u"SELECT 4 AS codigo, '4 - AAAA' AS descricao UNION ALL SELECT 2, '2 - AA'"_s, database);
        cbQtdCaracteres = corpo.make<platform::DBLookupComboBox>(u"cbQtdCaracteres"_s, u"Qtd. Caracteres"_s, at(2, 1));
        cbQtdCaracteres->keyField = u"CODIGO"_s;
        cbQtdCaracteres->listField = u"DESCRICAO"_s;
        cbQtdCaracteres->setListSource(ui.source(u"DS_QtdCaracteres"_s, Q_QtdCaracteres));
        cbQtdCaracteres->setDataSource(banco);
        cbQtdCaracteres->setDataField(u"ANO_QUANTIDADE_CASAS"_s);
    } else if (dialogo.extra == ExtraCheque::DescricaoVencimento) {
        edtDescricao = corpo.edit(u"edtDescricao"_s, {banco, u"DESCRICAO_VENCIMENTO"_s}, u"Descrição"_s, at(2, 1));
    }
    corpo.stretchColumn(1);
    resize(320, 160);
}

void TF_Detalhe_Banco_Cheque::FormShow()
{
    if (Q_QtdCaracteres) {
        Q_QtdCaracteres->close();
        Q_QtdCaracteres->open();
    }
    // The due-date dialog leaves the focus where it is.
    if (dialogo_.extra != ExtraCheque::DescricaoVencimento) edtLinha->setFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick()
{
    // The dialog's active control stores what is being typed in it.
    if (auto* ativo = dynamic_cast<platform::DataAware*>(focusWidget())) ativo->runExit();
    close();
}

} // namespace tulva::payables::banks
