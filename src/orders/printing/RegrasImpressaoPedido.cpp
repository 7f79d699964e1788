// The order print window's rules: options, the report chosen, decimals, the two-per-page count and the matrix pages.
#include "orders/printing/RegrasImpressaoPedido.h"

#include "platform/Numbers.h"

namespace tulva::orders {

using namespace Qt::StringLiterals;

OpcoesImpressao OpcoesAbertura(const QString& modeloImpressao)
{
    OpcoesImpressao o;
    if (modeloImpressao == u"B") {
        o.layout = LayoutVenda;
        o.formato = FormatoUmPorPagina;
        o.travadas = true;
    }
    return o;
}

OpcoesImpressao EscolheLayout(OpcoesImpressao o, int layout)
{
    o.layout = layout;
    o.somenteNaoImpressosHabilitado = layout == LayoutDistribuicao;
    if (layout == LayoutVendaMatricial) o.formato = FormatoDoisPorPagina;
    return o;
}

std::optional<QString> EscolheFormato(OpcoesImpressao& o, int formato)
{
    if (o.layout == LayoutVendaMatricial && formato == FormatoContinuo) {
        o.formato = FormatoDoisPorPagina;
        return u"Opção não permitida para \"Venda (Matricial)\""_s;
    }
    o.formato = formato;
    return std::nullopt;
}

RelatorioPedido RelatorioEscolhido(const QString& modeloImpressao, int layout)
{
    if (modeloImpressao == u"B") return RelatorioPedido::ModeloB;
    switch (layout) {
    case LayoutVendaMatricial: return RelatorioPedido::Matricial;
    case LayoutDistribuicao: return RelatorioPedido::Distribuicao;
    default: return RelatorioPedido::Venda;
    }
}

QString FormatoUnitarioRelatorio(int qtdeDecimal) { return qtdeDecimal < 3 ? u"#,0.00"_s : u"#,0.0000"_s; }
QString FormatoUnitarioMatricial(int qtdeDecimal) { return qtdeDecimal < 3 ? u",0.00#"_s : u",0.0000#"_s; }

bool ProximoPedidoNovaPagina(int formato, int& vQtdePedidos)
{
    ++vQtdePedidos;
    if (formato == FormatoUmPorPagina) return true;
    if (formato != FormatoDoisPorPagina || vQtdePedidos < 3) return false;
    vQtdePedidos = 1;
    return true;
}

int LinhasPaginaMatricial(int formato) { return formato == FormatoUmPorPagina ? 33 : 66; }

namespace {

// A text at its column, cut where it would pass column 80 (the printer drops what does not fit).
void poe(PaginaMatricial& pagina, int linha, int coluna, const QString& texto)
{
    pagina.push_back({linha, coluna, texto.left(kColunasMatricial - coluna + 1)});
}
// A text that ends at column 80.
void poeDireita(PaginaMatricial& pagina, int linha, const QString& texto)
{
    const QString t = texto.right(kColunasMatricial);
    pagina.push_back({linha, kColunasMatricial - int(t.size()) + 1, t});
}
void traco(PaginaMatricial& pagina, int linha) { pagina.push_back({linha, 1, QString(kColunasMatricial, u'-')}); }

void cabecalho(PaginaMatricial& pg, const PedidoMatricial& p, int b)
{
    poe(pg, b + 1, 2, u"PEDIDO "_s + p.numeroPedido);
    poeDireita(pg, b + 1, u"DATA "_s + p.dataEmissao.toString(u"dd/MM/yyyy"_s));
    traco(pg, b + 2);
    // The customer is cut to 49 characters (columns 2 to 50); the agent, written after it from
    // column 50, takes that column. The address and the city run on (to column 80 at most) and the
    // district and phone written after them take their columns from 50.
    poe(pg, b + 3, 2, (u"CLIENTE    "_s + p.codigoCliente + u" - "_s + p.nomeCliente).left(49));
    poe(pg, b + 3, 50, (u"VENDEDOR "_s + p.vendedor).left(40));
    poe(pg, b + 4, 2, u"ENDERECO   "_s + p.enderecoNumero);
    poe(pg, b + 4, 50, u"BAIRRO   "_s + p.bairro);
    poe(pg, b + 5, 2, u"CIDADE     "_s + p.cidade + u"-"_s + p.uf);
    poe(pg, b + 5, 50, u"FONE     "_s + p.fone);
    poe(pg, b + 6, 2, u"COND PAGTO "_s + p.condicaoPagamento + u" - "_s + p.especieCobranca);
    traco(pg, b + 7);
    poe(pg, b + 8, 2, u"PRODUTO"_s);
    poe(pg, b + 8, 10, u"DESCRIÇÃO"_s);
    poe(pg, b + 8, 52, u"UNID."_s);
    poe(pg, b + 8, 60, u"QTDE"_s);
    poeDireita(pg, b + 8, u"UNITÁRIO"_s);
    traco(pg, b + 9);
}

void item(PaginaMatricial& pg, const PedidoMatricial& p, const ItemMatricial& i, int linha)
{
    poe(pg, linha, 2, i.codigoProduto.left(7));
    poe(pg, linha, 10, i.nome.left(40));
    poe(pg, linha, 52, i.unidade.left(7));
    poe(pg, linha, 60, platform::formatFloat(u",0.00#"_s, i.quantidade));
    poeDireita(pg, linha, platform::formatFloat(FormatoUnitarioMatricial(p.qtdeDecimal), i.valorUnitario));
}

// One order from base line b of the last page; the pages it runs over are added. The answer
// is whether it ran over (the last page then holds only its rest, from base line 1).
bool bloco(std::vector<PaginaMatricial>& paginas, const PedidoMatricial& p, int b)
{
    cabecalho(paginas.back(), p, b);
    int linha = b + kPrimeiraLinhaItem;
    bool continuou = false;
    std::size_t i = 0;
    while (i < p.itens.size()) {
        const int ultima = b + kUltimaLinhaItem;
        const std::size_t cabem = std::size_t(ultima - linha + 1);
        if (p.itens.size() - i <= cabem) {
            for (; i < p.itens.size(); ++i) item(paginas.back(), p, p.itens[i], linha++);
            break;
        }
        for (std::size_t n = 0; n + 1 < cabem; ++n, ++i) item(paginas.back(), p, p.itens[i], linha++);
        poeDireita(paginas.back(), ultima, u"**Continua**"_s);
        paginas.emplace_back();
        b = 1;
        linha = b + kPrimeiraLinhaContinuacao;
        continuou = true;
    }
    poe(paginas.back(), b + 28, 3, u"FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"_s);
    poe(paginas.back(), b + 29, 3, u"NAO ACEITAREMOS RECLAMACOES POSTERIORES"_s);
    return continuou;
}

} // namespace

std::vector<PaginaMatricial> PaginasMatriciais(const std::vector<PedidoMatricial>& pedidos, int formato)
{
    std::vector<PaginaMatricial> paginas(1);
    int base = 1;
    int vQtdePedidos = 1;
    for (std::size_t k = 0; k < pedidos.size(); ++k) {
        bloco(paginas, pedidos[k], base);
        const bool outro = k + 1 < pedidos.size();
        if (formato == FormatoUmPorPagina) {
            if (outro) paginas.emplace_back();
            base = 1;
        } else if (vQtdePedidos < 2) {
            base = kSegundaBase;
        } else {
            if (outro) paginas.emplace_back();
            base = 1;
            vQtdePedidos = 0;
        }
        ++vQtdePedidos;
    }
    return paginas;
}

} // namespace tulva::orders
