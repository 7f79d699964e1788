#pragma once

#include "frame/Biblioteca.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"
#include "support/TextosTeste.h"

#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>


namespace tulva::test {

// A connection of the test login prepared as the libraries prepare theirs: the application role,
// the language settings and company 1.
inline std::unique_ptr<platform::Connection> SessaoPreparada(double empresa = 1)
{
    auto conexao = TestDatabase::instance().connect();
    frame::PreparaSessao(*conexao, empresa);
    return conexao;
}

// The library's Data_Base on a connection of the test login, as the host lends one, while it lives.
class BibliotecaConectada {
public:
    BibliotecaConectada() : hospedeira_(TestDatabase::instance().connect())
    {
        frame::IniciaBiblioteca();
        frame::DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=1")});
        frame::DataModule_Library->Data_Base.attach(hospedeira_->handle());
    }
    ~BibliotecaConectada() { frame::DataModule_Library->Data_Base.close(); }
    platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

private:
    std::unique_ptr<platform::Connection> hospedeira_;
};

} // namespace tulva::test
