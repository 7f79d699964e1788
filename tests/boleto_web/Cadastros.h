#pragma once

// The rows every suite of the program starts from, loaded once per program (the suites share
// its database): company 1 and the boleto titles of tests/support/seeds/.

#include "frame/Sessao.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

namespace tulva::boleto_web::teste {

inline void SemeiaCadastros()
{
    static const bool semeado = [] {
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::Semeia(*banco, {"empresa", "boleto_titulos"});
        return true;
    }();
    (void)semeado;
}

} // namespace tulva::boleto_web::teste
