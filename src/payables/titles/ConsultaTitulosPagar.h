#pragma once

#include "payables/titles/RegrasListaPagar.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::platform {
class Query;
class JitOff;
} // namespace tulva::platform

namespace tulva::payables::titles {

// The payables list's statement (Q_TituloPagar) and what runs before every opening of it,
// whoever opens it: the list's own search, or a window that holds the list hidden and binds its
// parameters.
//
// Parameters an opener binds: EMPRESA (company, 0 all), CHAVE (one title's key, 0 none), ABERTO,
// LIQUIDADO, VENCIDO ("S" or "N"; unset or anything else chooses no status block), RETORNO_PAGFOR
// (1: only open titles awaiting an electronic payment's return). HOJE (the server's date) and
// USUARIO (the trimmed database user) are bound at every opening. With CHAVE not 0 the list holds
// that title alone, when the user's filters let him see it.
//
// One row per title of a company and local company the session may see and of a species the user
// may use; the derived columns are worked out in the one statement, grouped once per title (the
// payments with their movement, account and branch; the latest approval and endorsement; the
// modality descriptions; the day's index value by a lateral join), the stored values' rules
// written into its plan.
QString SqlTitulosPagar();

// The twenty optional blocks of the statement.
QStringList BlocosOpcionais();

class ConsultaTitulosPagar {
public:
    explicit ConsultaTitulosPagar(platform::Query& consulta);
    ~ConsultaTitulosPagar();
    ConsultaTitulosPagar(const ConsultaTitulosPagar&) = delete;
    ConsultaTitulosPagar& operator=(const ConsultaTitulosPagar&) = delete;

    platform::Query& consulta() const { return consulta_; }

    // The search used by the openings that follow (none until set).
    void setPesquisa(const PesquisaTitulos& pesquisa) { pesquisa_ = pesquisa; }
    const PesquisaTitulos& pesquisa() const { return pesquisa_; }

    // The list's search: the statement set again from SqlTitulosPagar() (the query closed), the
    // parameters bound as the search group has them, the search set, and the query opened. A
    // search value that is no number or date refuses with platform::Error, the query closed.
    void Pesquisa(double empresa, bool aberto, bool liquidado, bool vencido, bool pagfor, const PesquisaTitulos& pesquisa);

    // Whether the user sees only the titles he created (no staff row, or VISUALIZAR_TITULO_PAGAR 0).
    bool VisualizaSomenteProprios() const;

private:
    void antesDeAbrir();

    platform::Query& consulta_;
    PesquisaTitulos pesquisa_;
    std::unique_ptr<platform::JitOff> jitOff_;
};

// Binds the parameters a caller sets before opening the list (the status ones as "S"/"N").
void DefineParametros(platform::Query& consulta, double empresa, double chave, bool aberto, bool liquidado, bool vencido);

} // namespace tulva::payables::titles
