#pragma once

// What the release sheet writes: one grid row's releases for the sheet's header and period,
// updated or inserted in one unit under a lock of the header and product, and the deletion of
// a row's releases. Both take the connection, so that two sessions posting the same product meet
// on the lock (one release, updated by the second).

#include <QDate>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::orders::prices {

// The sheet's header: company, agent, customer, table and condition keys (0: none) and period.
struct CabecalhoPlanilha {
    double empresa = 0;
    double representante = 0;
    double cliente = 0;
    double tabela = 0;
    double condicao = 0;
    QDate inicio, fim;
    bool rede = false;
};

// One posted grid row.
struct LinhaPlanilha {
    double produto = 0;
    double precoAnterior = 0;
    double precoLiberado = 0;
    QVariant pesoMinimo;
    double comissao = 0;
    int alteraComissao = 0;
    int vendaLiberada = 0;
    int foraAlcada = 0;
};

// Writes the row (a released price of 0 writes nothing): in one unit, under a transaction-scoped
// advisory lock of the header and product, every release of the product and header (condition
// compared with 0 for none) whose validity holds both dates is updated, or, when there is none,
// one is inserted with a new key (the condition 0 stored as Null; with "Rede" the minimum weight
// Null). A key of TULVA_VEN.SQ_LIBERACAO_PRECO is taken for every written row. USUARIO is the
// session's user. An error rolls the unit back and passes on.
void GravaLinhaPlanilha(platform::Connection& banco, const CabecalhoPlanilha& c, const LinhaPlanilha& l);

// Deletes, in one unit, every release of the product and header whose validity holds both dates.
void ExcluiLinhaPlanilha(platform::Connection& banco, const CabecalhoPlanilha& c, double produto);

} // namespace tulva::orders::prices
