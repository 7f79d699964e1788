#include "frame/UnidadeCache.h"

#include "platform/Database.h"
#include "platform/Query.h"

namespace tulva::frame {

void AplicaEmUnidade(platform::Connection& banco, platform::Query& tabela, const std::function<void()>& muda,
                     const std::function<void()>& junto)
{
    platform::Transaction unidade(banco);
    try {
        muda();
        tabela.applyUpdates();
        if (junto) junto();
        unidade.commit();
    } catch (...) {
        try { unidade.rollback(); } catch (...) {}
        tabela.cancelUpdates(); // the rows are back as the database holds them
        throw;
    }
    tabela.commitUpdates();
}

} // namespace tulva::frame
