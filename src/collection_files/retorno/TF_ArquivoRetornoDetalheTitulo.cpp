#include "collection_files/retorno/TF_ArquivoRetornoDetalheTitulo.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tulva::cob::retorno {

TF_ArquivoRetornoDetalheTitulo::TF_ArquivoRetornoDetalheTitulo(QWidget* parent) : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("F_ArquivoRetornoDetalheTitulo"));
    setWindowTitle(QStringLiteral("Detalhes do Título"));
    qryTitulo = new platform::Query(Global_Library->DBXConnection, this);
    qryTitulo->setObjectName(QStringLiteral("qryTitulo"));
    qryTitulo->setSql(R"(
        SELECT t.*, c.razao_social AS razao_social_cliente, c.nome_fantazia AS nome_fantazia_cliente
          FROM tulva_fin.titulo_receber t
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
         WHERE t.sequencial_titulo_receber = :chave_tit OR :chave_tit = 0
         ORDER BY t.sequencial_titulo_receber)");
    qryTitulo->afterOpen = [this](platform::Dataset&) { cdsTituloAfterOpen(); };
    dsTitulo = new platform::DataSource(qryTitulo, this);

    const auto campo = [this](const char* nome, const char* objeto) {
        auto* e = new platform::DBEdit(Corpo);
        e->setObjectName(QString::fromLatin1(objeto));
        e->setDataSource(dsTitulo);
        e->setDataField(QString::fromLatin1(nome));
        e->setReadOnly(true);
        return e;
    };
    auto* corpo = new QVBoxLayout(Corpo);
    auto* titulo = new QFormLayout;
    edtNumeroTitulo = campo("NUMERO_TITULO", "edtNumeroTitulo");
    edtVencimentoOriginal = campo("DATA_VENCIMENTO_ORIGINAL", "edtVencimentoOriginal");
    edtVencimento = campo("DATA_VENCIMENTO", "edtVencimento");
    edtValor = new QLineEdit(Corpo);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setReadOnly(true);
    edtValor->setAlignment(Qt::AlignRight);
    titulo->addRow(QStringLiteral("N° Titulo"), edtNumeroTitulo);
    titulo->addRow(QStringLiteral("Vencimento Original"), edtVencimentoOriginal);
    titulo->addRow(QStringLiteral("Vencimento"), edtVencimento);
    titulo->addRow(QStringLiteral("Valor"), edtValor);
    corpo->addLayout(titulo);
    auto* cliente = new QGroupBox(QStringLiteral("Cliente"), Corpo);
    auto* formCliente = new QFormLayout(cliente);
    edtRazaoSocial = campo("RAZAO_SOCIAL_CLIENTE", "edtRazaoSocial");
    edtNomeFantasia = campo("NOME_FANTAZIA_CLIENTE", "edtNomeFantasia");
    formCliente->addRow(QStringLiteral("Razão Social"), edtRazaoSocial);
    formCliente->addRow(QStringLiteral("Nome Fantasia"), edtNomeFantasia);
    corpo->addWidget(cliente);
    corpo->addStretch(1);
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
