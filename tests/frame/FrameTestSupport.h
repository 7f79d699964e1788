#pragma once

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <memory>
#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace tulva::test {

// A connection of the test login prepared as the libraries prepare theirs: the application role,
// the language settings and company 1.
inline std::unique_ptr<platform::Connection> SessaoPreparada(double empresa = 1)
{
    auto conexao = TestDatabase::instance().connect();
    frame::PreparaSessao(*conexao, empresa);
    return conexao;
}

} // namespace tulva::test
