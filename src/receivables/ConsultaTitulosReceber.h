#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tulva::platform {
class Query;
class JitOff;
} // namespace tulva::platform

namespace tulva::receivables {

// The titles list's query (Q_Titulo_Receber): its text, its search fields and what runs before
// every opening, whoever opens it (the list's own search, or a window that holds the list hidden
// and binds its parameters).
//
// Parameters the opener binds: EMPRESA (company, 0 all), CHAVE (one title's key, 0 none),
// ABERTO, LIQUIDADO, VENCIDO ("S" or "N"). An unbound one reads as 0 or "N". With CHAVE not 0 the
// query holds exactly that title, whatever the situations. HOJE (the server's date) and USUARIO
// (the database user) are bound at every opening.
//
// One row per title and relation row to a note (a title related to two notes is listed twice);
// a title without its company, local company, commitment or title species is never listed, and
// only titles of the companies the session may see are. The first column is "check" (0), the
// mark of the list's "Gerar" column; the title's key is CHAVE.

// How a searched text is bound.
enum class ConversaoPesquisa {
    Texto,        // as typed, after the case option and the LIKE marks
    Numero,       // a number as users type it ("1.234,56"); anything else refuses the search
    NumeroOuZero, // the same, a text that is no number read as 0
    Data,         // dd/mm/yyyy; anything else refuses the search
};

struct CampoPesquisaTitulo {
    QString item;      // the entry of "Campo"
    QString parametro; // the parameter that carries the value
    ConversaoPesquisa conversao;
};

// The entries of "Campo" in their order; an entry's index is its block's number ("CRITERIO-07").
const std::vector<CampoPesquisaTitulo>& CamposPesquisaTitulos();
// The entries of "Operador" for a field: the six comparisons for numbers and dates, "Contendo",
// "Iniciado", "Finalizado" before them for texts. An index out of the list has none.
QStringList OperadoresCampoTitulo(int campo);

// The name of a field's search block: "CRITERIO-" and its index in two digits.
QString BlocoPesquisa(int campo);

enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// One searched field, as the filter panel sets it. An empty (or blank) text searches nothing.
struct PesquisaTitulos {
    int campo = 0;
    QString operador;
    QString texto;
    CaixaPesquisa caixa = CaixaPesquisa::Maiusculas;
};

// The situation blocks switched on for ABERTO, LIQUIDADO, VENCIDO ("S"/"N" each; anything but
// "S" is "N"): Abertos alone lists open titles not yet due (A, B); with Liquidados, titles not
// yet due or settled (F); with Vencidos, every open title (A); Liquidados alone the settled
// ones (D); with Vencidos, titles whose due date passed (C); Vencidos alone open overdue titles
// (A, C); all three, or none, every title (no block).
QStringList BlocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido);

// The query's text as designed, every optional block off. A search starts again from it.
QString SqlTitulosReceber();

// Binds the parameters other windows set before opening the list.
void DefineParametrosTitulos(platform::Query& consulta, double empresa, double chave, bool aberto, bool liquidado,
                             bool vencido);

// What runs before every opening of the list's query. Attached to the query for as long as it
// lives (the window owns both): the query's beforeOpen and afterOpen handlers are its own, and
// handlers the window had set before run after it.
//
// Before an opening: every optional block is switched off; HOJE and USUARIO are bound; the
// user's visibility (a user without a staff row, or whose row may not see every title, sees
// only the titles he created), the company, CHAVE or the situations, and the search choose the
// blocks; the search's "==" becomes its operator ("LIKE" for the three text forms) in the lines
// of its block, and that replacement stays in the text until it is set again from
// SqlTitulosReceber(); the searched text is bound to its field's parameter, converted. A number
// or a date that cannot be read refuses the opening with platform::Error, the query closed. The
// server's JIT compilation is off while the query opens (it reads whole companies at once); the
// setting is given back after the opening (after a failed one, at the next or when this goes).
class ConsultaTitulosReceber {
public:
    explicit ConsultaTitulosReceber(platform::Query& consulta);
    ~ConsultaTitulosReceber();
    ConsultaTitulosReceber(const ConsultaTitulosReceber&) = delete;
    ConsultaTitulosReceber& operator=(const ConsultaTitulosReceber&) = delete;

    platform::Query& consulta() const { return consulta_; }

    // The searched field used by the openings that follow (none until set).
    void setPesquisa(const PesquisaTitulos& pesquisa) { pesquisa_ = pesquisa; }
    const PesquisaTitulos& pesquisa() const { return pesquisa_; }

    // The list's search: the text set again from SqlTitulosReceber() (which closes the query),
    // EMPRESA, CHAVE 0 and the situations bound, the search set, and the query opened.
    void Pesquisa(double empresa, bool aberto, bool liquidado, bool vencido, const PesquisaTitulos& pesquisa);

private:
    void antesDeAbrir();

    platform::Query& consulta_;
    PesquisaTitulos pesquisa_;
    std::unique_ptr<platform::JitOff> jitOff_;
};

} // namespace tulva::receivables
