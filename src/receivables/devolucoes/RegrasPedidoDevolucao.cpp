// The return order's header decisions, item limit and price check.
#include "receivables/devolucoes/RegrasPedidoDevolucao.h"

#include "frame/Texto.h"

namespace tulva::receivables::devolucoes {

namespace {
// erro and aviso leave campo at its default, so these refusals name no control to focus; only
// informacao can name one.
RecusaPedido erro(const QString& t) { return {.texto = t, .tipo = QMessageBox::Critical}; }
RecusaPedido aviso(const QString& t) { return {.texto = t, .tipo = QMessageBox::Warning}; }
RecusaPedido informacao(const QString& t, bool focaEquipe = false)
{
    return {.texto = t, .campo = focaEquipe ? QString::fromLatin1(kCampoEquipe) : QString(), .tipo = QMessageBox::Information};
}
bool vazioOuZero(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty() || v.toDouble() == 0; }
} // namespace

// casas is cast to unsigned, so it must not be negative. With two places 2.125 becomes 2.12 and
// 2.375 becomes 2.38.
double ArredondaValor(double valor, int casas)
{
    // Every caller asks for cents; the rounding is the frame's, halves to even.
    return frame::ArredondaDecimais(static_cast<unsigned>(casas), valor);
}

std::optional<RecusaPedido> ChecaBloqueioCliente(const QVariant& tipoUltimoBloqueio)
{
    // A customer without a blocking row arrives as a null value, whose text is empty, and passes.
    // The comparison is exact, so only an upper-case "B" refuses.
    if (tipoUltimoBloqueio.toString() == QLatin1String("B"))
        return erro(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    return std::nullopt;
}

RegiaoPedido RegiaoDoPedido(const QVariant& regiaoPedido, const QVariant& regiaoCliente)
{
    // A region of 0 on the order counts as not filled in: 0 on the order and 12 on the customer
    // gives 12.
    if (!vazioOuZero(regiaoPedido)) return {regiaoPedido, std::nullopt};
    if (!regiaoCliente.isNull() && regiaoCliente.isValid()) return {regiaoCliente, std::nullopt};
    return {QVariant(), informacao(QStringLiteral(
                " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos."))};
}

// The tests run from mode to typed code to number of teams. encontrada matters only when informado
// is true and equipes only when it is false, so the caller need read just one of them.
DecisaoEquipe DecideEquipe(const QString& filtro, bool informado, bool encontrada, int equipes, const QString& usuario)
{
    if (filtro != QLatin1String("E")) return {DecisaoEquipe::Limpa, std::nullopt};
    const QString quem = QStringLiteral("O usuário \"") + usuario + QStringLiteral("\"");
    if (informado) {
        if (encontrada) return {DecisaoEquipe::UsaInformada, std::nullopt};
        return {DecisaoEquipe::Recusa,
                informacao(quem + QStringLiteral(" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!"), true)};
    }
    // Without a team the refusal leaves the focus alone, as no code typed in the edit could be
    // accepted; with several teams, typing one of them resolves it, so the edit is focused.
    if (equipes == 0)
        return {DecisaoEquipe::Recusa,
                informacao(quem + QStringLiteral(" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."))};
    if (equipes > 1)
        return {DecisaoEquipe::Recusa,
                informacao(quem + QStringLiteral(" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."), true)};
    return {DecisaoEquipe::UsaUnica, std::nullopt};
}

std::optional<RecusaPedido> ChecaCategoria(const QVariant& modo, bool doRepresentante, bool doCliente, bool permitidaEmpresa)
{
    bool ok = false;
    const int m = modo.toInt(&ok);
    // isNull is needed besides ok, because a null value of integer type still converts to 0 and
    // would be checked as mode 0.
    if (!ok || modo.isNull()) return std::nullopt;
    switch (m) {
    case 0:
        if (doRepresentante && permitidaEmpresa) return std::nullopt;
        return informacao(QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"));
    case 1:
        if (doCliente && permitidaEmpresa) return std::nullopt;
        return informacao(QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"));
    case 2: case 3:
        if ((doRepresentante || doCliente) && permitidaEmpresa) return std::nullopt;
        return informacao(QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"));
    default: return std::nullopt;
    }
}

std::optional<RecusaPedido> ChecaLimiteItens(int itensGravados, int limite)
{
    if (itensGravados == limite) return aviso(QStringLiteral("Quantidade de itens maior que a quantidade permitida."));
    return std::nullopt;
}

QString MensagemPrecoMinimo(double limite)
{
    // QString::number writes a point whatever the locale, which is why the comma is put in by
    // hand. No thousands separator is added: 1234.5 reads "1234,50".
    return QStringLiteral("Valor unitário não pode ser menor que %1 !")
        .arg(QString::number(limite, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

std::optional<RecusaPedido> ChecaPrecoItem(double valorUnitario, const QString& codigoProduto, const RespostaPreco& r)
{
    // Both sides of each comparison are rounded first, so a binary remainder far below a cent
    // cannot refuse a price that equals its limit.
    const double unitario = ArredondaValor(valorUnitario);
    // The limit itself is accepted, only a lower value is refused, and the message shows the
    // rounded limit that was compared.
    const auto abaixoDe = [&](double limite) -> std::optional<RecusaPedido> {
        if (unitario < ArredondaValor(limite)) return aviso(MensagemPrecoMinimo(ArredondaValor(limite)));
        return std::nullopt;
    };
    if (r.TABELA_PRECO_BASE != 0) {
        if (r.SEQUENCIAL_PRODUTO_BASE.isNull() || !r.SEQUENCIAL_PRODUTO_BASE.isValid())
            return aviso(QStringLiteral("O Produto ") + codigoProduto + QStringLiteral(" não está informado na Tabela Base ")
                         + r.NUMERO_TABELA_BASE.toString() + QStringLiteral(" .Verifique!"));
        // With base 10,00 and released 9,00, a value of 9,50 passes and 8,90 is refused naming
        // 9,00. With released 0 and promotion 8,00, 8,50 passes. With both at 0, 9,99 is refused
        // naming 10,00.
        if (ArredondaValor(r.PRECO_BASE) > unitario) {
            // A released price above zero settles the matter, so the promotion price is not
            // consulted even when it is lower.
            if (ArredondaValor(r.PRECO_LIBERADO) > 0) return abaixoDe(r.PRECO_LIBERADO);
            if (ArredondaValor(r.PRECO_PROMOCAO) <= 0) return aviso(MensagemPrecoMinimo(ArredondaValor(r.PRECO_BASE)));
            return abaixoDe(r.PRECO_PROMOCAO);
        }
        // A value at or above the base price passes without PRECO_MINIMO being looked at; that
        // limit applies only when there is no base table.
        return std::nullopt;
    }
    return abaixoDe(r.PRECO_MINIMO);
}

} // namespace tulva::receivables::devolucoes
