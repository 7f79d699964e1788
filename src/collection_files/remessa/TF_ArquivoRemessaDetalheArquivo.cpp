// The dialog that names the remittance's file and the folder it is written to.
#include "collection_files/remessa/TF_ArquivoRemessaDetalheArquivo.h"

#include "collection_files/remessa/GeracaoArquivo.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>

namespace tulva::cob::remessa {

TF_ArquivoRemessaDetalheArquivo::TF_ArquivoRemessaDetalheArquivo(QWidget* parent) : TCF_Dialog_Form7(parent)
{
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalheArquivo"));
    setWindowTitle(QStringLiteral("Remessa Detalhe Salvar Arquivo"));
    platform::Area campos = platform::FormBuilder(this).area(Corpo, platform::Arrange::Form);
    lblDiretorio = campos.display("lblDiretorio", "Diretório");
    edtArquivo = campos.lineEdit("edtArquivo", "Nome Arquivo");
    campos.label({}, "ATENÇÃO: O caminho destino só poderá ser alterado na parametrização da conta corrente "
                     "por motivos de segurança e consistência na geração do arquivo")->setWordWrap(true);
}

void TF_ArquivoRemessaDetalheArquivo::showEvent(QShowEvent* event)
{
    lblDiretorio->setText(fDiretorioArquivo);
    edtArquivo->setText(fNomeArquivo);
    TCF_Dialog_Form7::showEvent(event);
}

void TF_ArquivoRemessaDetalheArquivo::B_OKClick()
{
    const QString nome = edtArquivo->text();
    if (nome.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nome de Arquivo não pode ser vazio! Por favor Verifique."));
        return;
    }
    // The folder is fixed by the account: a name that climbs out of it or names another one is refused.
    if (!NomeArquivoAceito(nome)) {
        platform::Messages::advertencia(kNomeArquivoRecusado);
        return;
    }
    fNomeArquivo = nome;
    TCF_Dialog_Form7::B_OKClick();
}

} // namespace tulva::cob::remessa
