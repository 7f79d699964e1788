#include "collection_files/AbreFormulario.h"

#include "collection_files/Rotinas7.h"
#include "collection_files/TF_ArquivoRetorno.h"
#include "collection_files/TF_ArquivoRemessa.h"
#include "frame/MostraFormulario.h"
#include "platform/DatabaseError.h"

namespace tulva::cob {

QPointer<QDialog> F_ArquivoRemessa;
QPointer<QDialog> F_ArquivoRetorno;

void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal)
{
    referencia = formulario;
    frame::MostraFormulario(formulario, modal, [] { return DataServidor7(); });
    if (modal) referencia = nullptr;
}

namespace {

// A console whose window this build does not have yet: the export checks the server as the real
// one does, then tells the host so instead of returning as if a window had been shown.
[[noreturn]] void JanelaIndisponivel(const QString& janela)
{
    DataServidor7();
    throw platform::Error(QStringLiteral("A janela %1 não está disponível nesta versão da biblioteca.").arg(janela));
}

} // namespace

void MostraArquivoRemessa(bool modal) { AbreFormulario(F_ArquivoRemessa, new TF_ArquivoRemessa(), modal); }
void MostraArquivoRetorno(bool modal) { AbreFormulario(F_ArquivoRetorno, new TF_ArquivoRetorno(), modal); }

} // namespace tulva::cob
