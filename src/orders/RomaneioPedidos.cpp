// "&Gerar Romaneio" of the order list: the romaneio window's call point and the freight and overdue decisions.
#include "orders/RomaneioPedidos.h"

#include <algorithm>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {
// The function-local static is built on first use, so a registration made while other static
// objects are still being initialised finds it ready.
JanelaRomaneio& janela()
{
    static JanelaRomaneio j;
    return j;
}
} // namespace

void RegistraJanelaRomaneio(JanelaRomaneio j) { janela() = std::move(j); }
const JanelaRomaneio& JanelaRomaneioRegistrada() { return janela(); }

bool TipoFreteRomaneioAceito(int validarTipoFreteRomaneio, int modalidadesNoRomaneio)
{
    return validarTipoFreteRomaneio == 0 || modalidadesNoRomaneio <= 1;
}

QString MensagemTipoFreteRomaneio()
{
    return u"Atenção!\\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"_s;
}

std::optional<DebitoVencido> DebitoParaPergunta(int validaClienteDevRomaneio, const QList<DebitoVencido>& vencidos)
{
    if (validaClienteDevRomaneio != 1 || vencidos.isEmpty()) return std::nullopt;
    // min_element keeps the first of equal elements: with due days 12, 10 and 10 the second item
    // is named. The isEmpty test above keeps the dereference away from end().
    const auto primeiro = std::min_element(vencidos.begin(), vencidos.end(),
                                           [](const DebitoVencido& a, const DebitoVencido& b) { return a.vencimento < b.vencimento; });
    return *primeiro;
}

QString PerguntaClienteInadimplente(const DebitoVencido& d)
{
    // The multi-argument arg fills the three places in one pass, so a "%3" inside a customer's
    // name is not taken for a marker.
    return u"O cliente \"%1 - %2\" possui título vencido desde %3. Confirma a inclusão deste pedido no Romaneio?"_s.arg(
        d.codigoCliente, d.razaoSocial, d.vencimento.toString(u"dd/MM/yyyy"_s));
}

DecisaoInadimplente DecideClienteInadimplente(bool sim, bool conectou, bool permiteClienteDevRomaneio)
{
    // No answer or no login gives both flags false: the order stays out and no permission message
    // follows.
    if (!sim || !conectou) return {};
    if (!permiteClienteDevRomaneio) return {false, true};
    return {true, false};
}

QString MensagemSemPermissaoInadimplente()
{
    return u"O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"_s;
}

} // namespace tulva::orders
