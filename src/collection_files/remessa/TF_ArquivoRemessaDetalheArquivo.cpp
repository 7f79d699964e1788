#include "collection_files/remessa/TF_ArquivoRemessaDetalheArquivo.h"

#include "collection_files/remessa/GeracaoArquivo.h"
#include "platform/Messages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace tulva::cob::remessa {

TF_ArquivoRemessaDetalheArquivo::TF_ArquivoRemessaDetalheArquivo(QWidget* parent) : TCF_Dialog_Form7(parent)
{
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalheArquivo"));
    setWindowTitle(QStringLiteral("Remessa Detalhe Salvar Arquivo"));
    QWidget* corpo = Corpo;
    auto* campos = new QFormLayout(corpo);
    lblDiretorio = new QLabel(corpo);
    lblDiretorio->setObjectName(QStringLiteral("lblDiretorio"));
    edtArquivo = new QLineEdit(corpo);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    campos->addRow(QStringLiteral("Diretório"), lblDiretorio);
    campos->addRow(QStringLiteral("Nome Arquivo"), edtArquivo);
    auto* aviso = new QLabel(QStringLiteral("ATENÇÃO: O caminho destino só poderá ser alterado na parametrização da conta corrente "
                                            "por motivos de segurança e consistência na geração do arquivo"), corpo);
    aviso->setWordWrap(true);
    campos->addRow(aviso);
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
