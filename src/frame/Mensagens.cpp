#include "frame/Mensagens.h"

#include <QApplication>
#include <QMessageBox>

namespace tulva::frame {

namespace {

ReceptorMensagem& receptor()
{
    static ReceptorMensagem r;
    return r;
}

void caixaDeMensagem(TipoMensagem tipo, const QString& titulo, const QString& texto)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    switch (tipo) {
    case TipoMensagem::Advertencia: QMessageBox::warning(nullptr, titulo, texto); break;
    case TipoMensagem::Erro: QMessageBox::critical(nullptr, titulo, texto); break;
    case TipoMensagem::Informacao: QMessageBox::information(nullptr, titulo, texto); break;
    }
}

} // namespace

void MostraMensagem(TipoMensagem tipo, const QString& titulo, const QString& texto)
{
    if (receptor()) receptor()(tipo, titulo, texto);
    else caixaDeMensagem(tipo, titulo, texto);
}

ReceptorMensagem DefineReceptorMensagem(ReceptorMensagem novo)
{
    ReceptorMensagem antigo = std::move(receptor());
    receptor() = std::move(novo);
    return antigo;
}

} // namespace tulva::frame
