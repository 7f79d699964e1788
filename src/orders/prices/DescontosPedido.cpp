/*
 * Turns one row of discount readings into a plan for the discounts tab: whether it shows, how its
 * controls stand and which discounts go to the order. No widget or database is touched here; the
 * result is plain data. The promotional, financial and special blocks run in turn, each first
 * setting the state the permissions give and then letting a fixed value above zero override it.
 */
#include "orders/prices/DescontosPedido.h"

#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::orders {

bool SuframaValido(const LeituraDescontos& l, const QDate& emissao)
{
    if (platform::isNull(l.suframa) || l.suframa.toString().trimmed().isEmpty()) return false;
    // A registration without a validity date is no valid one.
    return l.validadeSuframa.isValid() && !(emissao > l.validadeSuframa);
}

ArranjoDescontos ArranjaDescontos(const LeituraDescontos& l, const QDate& emissao, bool faturado)
{
    ArranjoDescontos a;
    a.promocionalAte = l.promocionalAte;
    a.especialAte = l.especialAte;
    a.financeiroAte = l.financeiroAte;
    const bool suframa = SuframaValido(l, emissao);
    a.visivel = l.descontoPromocional == 1 || l.valorDescontoPromocional > 0 || l.descontoConcedido == 1 || l.descontoFinanceiro > 0
                || suframa || (l.clientePermiteEspecial == 1 && l.descontoEspecial == 1);
    // The maxima are already copied, so a hidden tab still returns them, with controles and
    // valores empty.
    if (!a.visivel) return a;

    const auto mostra = [&](std::initializer_list<const char*> nomes, bool visivel) {
        // operator[] creates the entry on first use and leaves habilitado empty, so showing a
        // control does not decide whether it can be edited.
        for (const char* n : nomes) a.controles[QString::fromLatin1(n)].visivel = visivel;
    };
    const auto habilita = [&](const char* nome, bool habilitado) { a.controles[QString::fromLatin1(nome)].habilitado = habilitado; };
    // Every value is written only on an order not invoiced.
    const auto escreve = [&](const char* campo, double valor) {
        // Entries are appended, not replaced, so a field can appear twice and the later entry has
        // to win. With descontoPromocional 0, no Suframa and valorDescontoPromocional 5, the list
        // holds 0 and then 5.
        if (!faturado) a.valores.emplace_back(QString::fromLatin1(campo), valor);
    };

    // Promotional: the Suframa rate, else the agent's permission lets the user type it.
    if (suframa) {
        mostra({"DBEdit2", "Label34"}, true);
        habilita("DBEdit2", false);
        escreve("DESCONTO_PROMOCIONAL", l.aliquotaSuframa);
    } else if (l.descontoPromocional != 1) {
        mostra({"Label14", "DBEdit2", "Label19"}, false);
        escreve("DESCONTO_PROMOCIONAL", 0);
    } else {
        mostra({"Label14", "DBEdit2", "Label19"}, true);
        habilita("DBEdit2", true);
    }
    // This also runs after the Suframa branch, so a fixed value comes after the Suframa rate in
    // valores.
    if (l.valorDescontoPromocional > 0) {
        escreve("DESCONTO_PROMOCIONAL", l.valorDescontoPromocional);
        mostra({"Label14", "DBEdit2", "Label19"}, true);
        habilita("DBEdit2", false);
    }
    // Financial.
    mostra({"Label16", "DBEdit8", "Label22"}, l.descontoConcedido == 1);
    if (l.descontoConcedido != 1) escreve("DESCONTO_DUPLICATA", 0);
    if (l.descontoFinanceiro > 0) {
        escreve("DESCONTO_DUPLICATA", l.descontoFinanceiro);
        mostra({"Label16", "DBEdit8", "Label22"}, true);
        habilita("DBEdit8", false);
    }
    // Special.
    const bool especial = l.clientePermiteEspecial == 1 && l.descontoEspecial == 1;
    mostra({"Label15", "DBEdit7", "Label21"}, especial);
    if (!especial) escreve("DESCONTO_ESPECIAL", 0);
    if (l.valorDescontoEspecial > 0) {
        escreve("DESCONTO_ESPECIAL", l.valorDescontoEspecial);
        mostra({"Label15", "DBEdit7", "Label21"}, true);
        habilita("DBEdit7", false);
    }
    return a;
}

} // namespace tulva::orders
