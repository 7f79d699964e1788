// The dialog that shows a return item's title.
#include "collection_files/retorno/TF_ArquivoRetornoDetalheTitulo.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QLineEdit>

namespace tulva::cob::retorno {

TF_ArquivoRetornoDetalheTitulo::TF_ArquivoRetornoDetalheTitulo(QWidget* parent) : TCF_Single_Form7(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_ArquivoRetornoDetalheTitulo"));
    setWindowTitle(QStringLiteral("Detalhes do Título"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    qryTitulo = ui.query("qryTitulo", R"(
        SELECT t.*, c.razao_social AS razao_social_cliente, c.nome_fantazia AS nome_fantazia_cliente
          FROM tulva_fin.titulo_receber t
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
         WHERE t.sequencial_titulo_receber = :chave_tit OR :chave_tit = 0
         ORDER BY t.sequencial_titulo_receber)");
    qryTitulo->afterOpen = [this](platform::Dataset&) { cdsTituloAfterOpen(); };
    dsTitulo = ui.source({}, qryTitulo);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area titulo = corpo.nested(Arrange::Form);
    edtNumeroTitulo = titulo.edit("edtNumeroTitulo", {dsTitulo, "NUMERO_TITULO"}, "N° Titulo");
    edtVencimentoOriginal = titulo.edit("edtVencimentoOriginal", {dsTitulo, "DATA_VENCIMENTO_ORIGINAL"}, "Vencimento Original");
    edtVencimento = titulo.edit("edtVencimento", {dsTitulo, "DATA_VENCIMENTO"}, "Vencimento");
    edtValor = titulo.lineEdit("edtValor", "Valor");
    platform::Area cliente = corpo.group({}, "Cliente", Arrange::Form);
    edtRazaoSocial = cliente.edit("edtRazaoSocial", {dsTitulo, "RAZAO_SOCIAL_CLIENTE"}, "Razão Social");
    edtNomeFantasia = cliente.edit("edtNomeFantasia", {dsTitulo, "NOME_FANTAZIA_CLIENTE"}, "Nome Fantasia");
    corpo.stretch();
    for (platform::DBEdit* e : {edtNumeroTitulo, edtVencimentoOriginal, edtVencimento, edtRazaoSocial, edtNomeFantasia})
        e->setReadOnly(true);
    edtValor->setReadOnly(true);
    edtValor->setAlignment(Qt::AlignRight);
}

void TF_ArquivoRetornoDetalheTitulo::FormShow()
{
    qryTitulo->close();
    qryTitulo->bind("chave_tit", chave_titulo);
    qryTitulo->open();
}

void TF_ArquivoRetornoDetalheTitulo::cdsTituloAfterOpen()
{
    platform::Field& valor = qryTitulo->field(QStringLiteral("VALOR"));
    valor.displayFormat = QStringLiteral("###,###,##0.00");
    edtValor->setText(qryTitulo->isEmpty() ? QString() : valor.displayText());
}

} // namespace tulva::cob::retorno
