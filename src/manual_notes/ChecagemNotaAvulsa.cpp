// The checks before a manual note is posted, as ordered steps over the row.
#include "manual_notes/ChecagemNotaAvulsa.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

namespace {

using Recusa = std::optional<RecusaNota>;
using T = RecusaNota::Tipo;

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }
// Text that is not a number converts to 0 and counts as zero too.
bool nuloOuZero(const QVariant& v) { return nulo(v) || v.toDouble() == 0; }

RecusaNota erro(const QString& m, const QString& foco = {}) { return {m, T::Erro, {}, foco}; }
RecusaNota informacao(const QString& m, const QString& foco, int pagina) { return {m, T::Informacao, {}, foco, pagina}; }

// Changes are collected as column and value pairs because the steps get the note as const. A pair
// is appended without looking for an earlier one of the same column, so a new step should not
// define a column that another step may already have set.
void define(ChecagemNota& r, const QString& coluna, const QVariant& valor) { r.valores.emplace_back(coluna, valor); }

Recusa dataEmissao(const NotaParaGravar& n, ChecagemNota&)
{
    if (nulo(n.dataEmissao)) return erro(u"É necessário informar a Data de Emissão da Nota! Por favor, verifique!"_s);
    return {};
}
Recusa dataSaida(const NotaParaGravar& n, ChecagemNota&)
{
    if (nulo(n.dataSaida)) return erro(u"É necessário informar a Data de Saída da Nota! Por favor, verifique!"_s);
    return {};
}
Recusa totalProdutos(const NotaParaGravar& n, ChecagemNota&)
{
    // Only a missing total is refused; a total of 0 passes.
    if (nulo(n.totalProdutos)) return erro(u"É necessário informar o Total dos Produtos! Por favor, verifique!"_s);
    return {};
}
Recusa moeda(const NotaParaGravar& n, ChecagemNota&)
{
    if (nulo(n.codigoIndice)) return erro(u"É necessário informar a Moeda! Por favor, verifique!"_s);
    return {};
}
Recusa serieProdutorRural(const NotaParaGravar& n, ChecagemNota&)
{
    // The range applies when vCategoria is 1 and a series is present. An empty series passes, but
    // one made of spaces is not empty, fails the conversion and is refused.
    if (n.vCategoria != 1 || n.serie.isEmpty()) return {};
    bool ok = false;
    const int serie = n.serie.trimmed().toInt(&ok);
    // Both ends belong to the range: "920" and "969" pass, "919", "970" and "A1" do not.
    if (ok && serie >= 920 && serie <= 969) return {};
    return erro(u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
                u"Parametros Comerciais, aba Faturamento!"_s,
                u"serie"_s);
}
Recusa cupomZero(const NotaParaGravar& n, ChecagemNota& r)
{
    // The null test comes first because a null would also convert to 0 and add a pair for a column
    // that is already null. A coupon number of 0 is turned into null.
    if (!nulo(n.numeroCupomFiscal) && n.numeroCupomFiscal.toDouble() == 0) define(r, u"NUMERO_CUPOM_FISCAL"_s, QVariant());
    return {};
}
Recusa numeroGravado(const NotaParaGravar& n, ChecagemNota& r)
{
    // Two kinds of absence are told apart: without a stored number nothing is defined, while a
    // stored number that is null becomes 0.
    if (n.numeroGravado) define(r, u"NOTA_SAIDA"_s, nulo(*n.numeroGravado) ? QVariant(0) : *n.numeroGravado);
    return {};
}
Recusa categoriaAtiva(const NotaParaGravar& n, ChecagemNota&)
{
    // Tested for a new note or a changed category, so a note whose category was deactivated later
    // can still be edited and posted.
    if ((n.inserindo || n.categoriaMudou) && !n.categoriaAtiva) {
        RecusaNota c{{}, T::Erro, {}, u"categoria"_s};
        // The message is left empty and this flag says that the user has already seen one; the
        // refusal still stops the run.
        c.jaMostrada = true;
        return c;
    }
    return {};
}
Recusa notaReferenciada(const NotaParaGravar& n, ChecagemNota&)
{
    if (n.painelNotaReferencia && n.idNotaFiscalReferencia.trimmed().isEmpty())
        return informacao(u"Nota Referencia deve ser informada."_s, u"nota_referencia"_s, 0);
    return {};
}
Recusa cupomFiscal(const NotaParaGravar& n, ChecagemNota&)
{
    if (!n.painelCupomFiscal) return {};
    // The three coupon fields are asked for in turn, equipment, number, date, and the first one
    // missing is reported.
    if (n.equipamentoEcf.isEmpty())
        return informacao(u"ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"_s, u"equipamento_ecf"_s, 0);
    if (n.numeroCupomTexto.isEmpty()) {
        RecusaNota c = informacao(u"ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!"_s, u"numero_cupom"_s, 0);
        // The missing number reuses the notice's text, control and page, but is turned into an
        // error raised as an exception, unlike the equipment and the date.
        c.tipo = T::Erro;
        c.excecao = true;
        return c;
    }
    // An untouched date mask still holds its slashes, so trimming does not make it empty and it
    // needs its own comparison; the second test covers a text that is blank altogether.
    if (n.dataCupomTexto == u"  /  /    " || n.dataCupomTexto.trimmed().isEmpty())
        return informacao(u"ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"_s,
                          u"data_cupom"_s, 0);
    return {};
}
Recusa clienteBloqueado(const NotaParaGravar& n, ChecagemNota&)
{
    // A blocked customer stops operation "V" alone; other operations go on.
    if (n.operacao == u"V" && n.clienteBloqueado)
        return RecusaNota{u"Não é possível realizar esta operação com um cliente bloqueado."_s, T::Erro, u"Cliente bloqueado"_s};
    return {};
}
// The referenced-note panel decides: the group box inside it was always visible, so no note ever
// took purpose "3" (an ICMS transfer).
Recusa finalidadeEmissao(const NotaParaGravar& n, ChecagemNota& r)
{
    if (n.painelNotaReferencia) {
        // With the panel showing, a purpose already on the note is kept and a blank one becomes
        // "2". Without the panel, the branch below replaces whatever the note held.
        if (nulo(n.finalidadeEmissao) || n.finalidadeEmissao.toString().trimmed().isEmpty()) define(r, u"FINALIDADE_EMISSAO"_s, u"2"_s);
    } else {
        define(r, u"FINALIDADE_EMISSAO"_s, n.nfeTransferenciaIcms == 1 ? u"3"_s : u"1"_s);
    }
    return {};
}
Recusa condicaoPagamento(const NotaParaGravar& n, ChecagemNota& r)
{
    // Defined on every run that gets this far, also when the value is null.
    define(r, u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s, n.sequencialCondicaoPagamento);
    return {};
}
Recusa pedido(const NotaParaGravar& n, ChecagemNota& r)
{
    // A blank order number clears both links, so a note whose order was erased does not keep the
    // old order or its romaneio.
    if (n.numeroPedido.trimmed().isEmpty()) {
        define(r, u"SEQUENCIAL_PEDIDO"_s, QVariant());
        define(r, u"SEQUENCIAL_ROMANEIO"_s, QVariant());
        return {};
    }
    // A number was typed but the lookup found no order. This test must precede the two lines
    // below, which read the found pair.
    if (!n.pedido) return erro(u"Pedido inexistente!"_s);
    define(r, u"SEQUENCIAL_PEDIDO"_s, n.pedido->first);
    define(r, u"SEQUENCIAL_ROMANEIO"_s, n.pedido->second);
    return {};
}
Recusa ufPropriedade(const NotaParaGravar& n, ChecagemNota& r)
{
    // The state is taken from the property under METODO_C or METODO_F and when a property is
    // filled in; otherwise UF is left alone.
    if ((n.calculoFaturamento == u"METODO_C" || n.calculoFaturamento == u"METODO_F") && !n.propriedadeRural.isEmpty())
        define(r, u"UF"_s, n.ufPropriedade);
    return {};
}
Recusa totalAlterado(const NotaParaGravar& n, ChecagemNota& r)
{
    // A new note, one without a stored total, or an unchanged total has no titles to bring in
    // line. Any difference counts as a change, as the comparison has no tolerance.
    if (n.inserindo || !n.valorTotalGravado || *n.valorTotalGravado == n.valorTotal) return {};
    RecusaNota c;
    c.excecao = true;
    // Settled titles are tested before manual instructions, so a note with both gets the message
    // about settled titles.
    if (n.titulosBaixados) {
        c.mensagem = u"A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota"_s;
        return c;
    }
    if (n.instrucaoManual) {
        c.mensagem = u"A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título"_s;
        return c;
    }
    // Reached when the total changed and nothing holds the titles: from 100 to 120 with no settled
    // title and no manual instruction asks for their deletion. This step only sets the request.
    r.apagaTitulos = true;
    return {};
}
Recusa categoriaAvulsa(const NotaParaGravar& n, ChecagemNota&)
{
    // A note without a category passes this test.
    if (!nulo(n.categoria) && !n.categoriaPermiteAvulsa) return erro(u"Categoria informada não permite fazer nota avulsa."_s);
    return {};
}
Recusa travaNumeracao(const NotaParaGravar& n, ChecagemNota& r)
{
    // The tables are to be locked for a new note when numbering is blocked; an edited note never
    // asks for it here.
    r.travaTabelas = n.bloqueiaNumeracao && n.inserindo;
    return {};
}
Recusa categoriaEmpresa(const NotaParaGravar& n, ChecagemNota&)
{
    if (!n.categoriaPermitidaEmpresa) return erro(u"Categoria não encontrada ou não permitida para a Empresa da Nota!"_s);
    return {};
}
Recusa portoEmbarque(const NotaParaGravar& n, ChecagemNota&)
{
    // Situation "F" is exempt from the port requirement.
    if (n.pnlEmbarque && nulo(n.sequencialPorto) && n.situacao != u"F")
        return erro(u"Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto "
                    u"Embarque da aba transportes! Por favor verifique!"_s);
    return {};
}
Recusa clienteAtivo(const NotaParaGravar& n, ChecagemNota&)
{
    // A null or zero code means no customer was given, so the inactive flag is not consulted; the
    // carrier step below follows the same rule.
    if (!nuloOuZero(n.codigoCliente) && !n.clienteAtivo)
        return erro(u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
    return {};
}
Recusa transportadoraAtiva(const NotaParaGravar& n, ChecagemNota&)
{
    if (!nuloOuZero(n.sequencialTransportadora) && !n.transportadoraAtiva)
        return erro(u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s);
    return {};
}

} // namespace

// The order is part of the behaviour: it settles which of several problems is reported, and the
// values collected before a refusal come from the steps ahead of it.
const std::vector<PassoChecagem>& PassosChecagem()
{
    static const std::vector<PassoChecagem> passos = {
        {"DataEmissao", dataEmissao},
        {"DataSaida", dataSaida},
        {"TotalProdutos", totalProdutos},
        {"Moeda", moeda},
        {"SerieProdutorRural", serieProdutorRural},
        {"CupomZero", cupomZero},
        {"NumeroGravado", numeroGravado},
        {"CategoriaAtiva", categoriaAtiva},
        {"NotaReferenciada", notaReferenciada},
        {"CupomFiscal", cupomFiscal},
        {"ClienteBloqueado", clienteBloqueado},
        {"FinalidadeEmissao", finalidadeEmissao},
        {"CondicaoPagamento", condicaoPagamento},
        {"Pedido", pedido},
        {"UfPropriedade", ufPropriedade},
        {"TotalAlterado", totalAlterado},
        {"CategoriaAvulsa", categoriaAvulsa},
        {"TravaNumeracao", travaNumeracao},
        {"CategoriaEmpresa", categoriaEmpresa},
        {"PortoEmbarque", portoEmbarque},
        {"ClienteAtivo", clienteAtivo},
        {"TransportadoraAtiva", transportadoraAtiva},
    };
    return passos;
}

ChecagemNota ChecaNota(const NotaParaGravar& nota)
{
    ChecagemNota r;
    for (const PassoChecagem& p : PassosChecagem())
        if (auto recusa = p.passo(nota, r)) {
            r.recusa = std::move(recusa);
            r.passoRecusado = QString::fromLatin1(p.nome);
            // TotalAlterado and TravaNumeracao may have set these two before a later step refused,
            // for example PortoEmbarque. A refused note must not ask for its titles to be deleted
            // or the tables to be locked, so both are withdrawn; the collected column values stay
            // in the result.
            r.apagaTitulos = false;
            r.travaTabelas = false;
            return r;
        }
    return r;
}

} // namespace tulva::manual_notes
