// The payable detail window's rules over data: the origin items, the control states, the number.
#include "payables/detail/RegrasDetalhePagar.h"

#include <QHash>

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

QList<ItemOrigem> ItensOrigem(bool academico)
{
    QList<ItemOrigem> itens = {{u"M"_s, u"Notas de Entradas"_s}, {u"T"_s, u"Contratos"_s},
                               {u"A"_s, u"Adiantamento"_s},      {u"D"_s, u"Outras Despesas"_s},
                               {u"P"_s, u"Previsões"_s}};
    if (academico) itens.append({u"C"_s, u"Acadêmico"_s});
    itens.append({u"O"_s, u"Conversão"_s});
    itens.append({u"L"_s, u"Folha Pagamento"_s});
    return itens;
}

int IndiceOrigem(const QString& origem, bool academico)
{
    const QList<ItemOrigem> itens = ItensOrigem(academico);
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].valor == origem) return i;
    return -1;
}

EfeitoOrigem EfeitoDaOrigem(int indice, bool /*academico*/)
{
    EfeitoOrigem e;
    switch (indice) {
    case 0: e = {true, true, true, false}; break;
    case 1:
    case 2: e = {true, true, false, false}; break;
    default: e = {false, false, false, indice > 2}; break;
    }
    return e;
}

QString TrocaCaracteresNumero(const QString& numero)
{
    static const QHash<QChar, QChar> troca = [] {
        QHash<QChar, QChar> h;
        for (QChar c : u"$@^`~ª´º"_s) h.insert(c, u'.');
        const auto grupo = [&h](const QString& de, QChar para) {
            for (QChar c : de) h.insert(c, para);
        };
        grupo(u"ÀÁÂÃÄ"_s, u'A');
        grupo(u"ÈÉÊË"_s, u'E');
        grupo(u"ÌÍÎÏ"_s, u'I');
        grupo(u"ÒÓÔÕÖ"_s, u'O');
        grupo(u"ÙÚÛÜ"_s, u'U');
        grupo(u"àáâãä"_s, u'a');
        grupo(u"èéêë"_s, u'e');
        grupo(u"ìíîï"_s, u'i');
        grupo(u"òóôõö"_s, u'o');
        grupo(u"ùúûü"_s, u'u');
        return h;
    }();
    QString r = numero;
    for (QChar& c : r) c = troca.value(c, c);
    return r;
}

QString BotaoOrigem(int indice) { return u"RG_Origem/"_s + QString::number(indice); }

QString OrigemEfetiva(const EntradaDetalhe& e)
{
    if (e.origem.isEmpty() && (e.editando || e.inserindo)) return u"M"_s;
    return e.origem;
}

namespace {

using namespace nomes;

// The table as a step writes it: each call names a control and one of its states.
struct Passo {
    TabelaControles& t;
    void hab(const char* nome, bool ligado) { t[QString::fromLatin1(nome)].habilitado = ligado; }
    void hab(std::initializer_list<const char*> nomes, bool ligado)
    {
        for (const char* n : nomes) hab(n, ligado);
    }
    void grav(const char* nome, bool ligado) { t[QString::fromLatin1(nome)].gravavel = ligado; }
    void vis(const char* nome, bool ligado) { t[QString::fromLatin1(nome)].visivel = ligado; }
    void cor(const char* nome, Cor c) { t[QString::fromLatin1(nome)].cor = c; }
    void leg(const char* nome, const QString& texto) { t[QString::fromLatin1(nome)].legenda = texto; }
    void botaoOrigem(int i, bool ligado) { t[BotaoOrigem(i)].habilitado = ligado; }
    bool ligado(const char* nome) const
    {
        const auto it = t.constFind(QString::fromLatin1(nome));
        return it == t.constEnd() || it->habilitado.value_or(true);
    }
};

// Every control the steps name, as the previous close leaves them (enabled, writable).
const std::initializer_list<const char*> kCampos = {
    Local, B_Local, Empresa, B_Empresa, Especie, B_Especie, Numero, Fornecedor, B_Fornecedor, Contrato, B_Contrato,
    Documento, B_Matricula, Origem, Emissao, VencimentoOriginal, Vencimento, Moeda, B_Indice, Valor, Multa, MultaPerc,
    MoraDiaria, MoraPerc, ValorJuros, TaxaBoleto, Desconto, TipoDesconto, DataDesconto, DescontoDiario, Banco, B_Banco,
    NumeroTituloBanco, Despesas, Observacao, ObservacaoPagFor};
const std::initializer_list<const char*> kBotoesCusto = {B_AdicionaCusto, B_ModificaCusto, B_ExcluiCusto};
const std::initializer_list<const char*> kBotoesOcorrencia = {B_AdicionaOcorrencia, B_ExcluiOcorrencia};

bool origemNotaEntrada(const QString& o) { return o == u"M" || o == u"T" || o == u"A"; }
bool aprovadoOuVisto(const QString& s) { return s == u"A" || s == u"V"; }

// The replication rule: the company and its button enabled and writable only without the
// replication of data; a title being inserted always.
void empresaReplicacao(const EntradaDetalhe& e, Passo& p)
{
    const bool livre = !e.replicacaoDados || e.inserindo;
    p.hab({Empresa, B_Empresa}, livre);
    p.grav(Empresa, livre);
}

bool alteraDistribuicao(const EntradaDetalhe& e)
{
    return e.aprovacaoPagamento && !e.inserindo && aprovadoOuVisto(e.situacaoAprovacao)
           && e.alteraDistribuicao.value_or(false);
}

} // namespace

void AtivaDesativaControle(const EntradaDetalhe& e, TabelaControles& t)
{
    Passo p{t};
    if (e.ativaOuDesativa) {
        empresaReplicacao(e, p);
        p.hab({Local, B_Local}, true);
        if (!e.notaEntradaAberta) {
            p.grav(Origem, true);
            // Shown and usable: a showing without the right before leaves the button disabled.
            p.vis(B_Novo, true);
            p.hab({B_Novo, Novo1}, true);
        }
        p.hab({B_GerarParcelas, Moeda, B_Indice, MultaPerc, MoraPerc, ValorJuros, Multa, MoraDiaria, DescontoDiario,
               Banco, B_Banco, NumeroTituloBanco, Despesas, Numero, B_Matricula, TaxaBoleto, GridAnexos},
              true);
        p.hab(kBotoesCusto, true);
        // The cost split's menu items too: a view before leaves them disabled.
        p.hab({"Adiciona1", "Modifica1", "Exclui1"}, true);
        p.hab(kBotoesOcorrencia, true);
        p.grav(Observacao, true);
        p.grav(ObservacaoPagFor, true);
        return;
    }
    p.hab({Local, B_Local}, false);
    if (!e.notaEntradaAberta) p.grav(Origem, false);
    p.hab(B_GerarParcelas, true);
    p.hab(kBotoesCusto, alteraDistribuicao(e));
    p.hab({Novo1, "Adiciona1", "Modifica1", "Exclui1", B_Novo}, false);
    p.hab({Moeda, B_Indice, Multa, MultaPerc, MoraDiaria, MoraPerc, ValorJuros, DescontoDiario, Banco, B_Banco,
           NumeroTituloBanco, Despesas, TaxaBoleto},
          false);
    empresaReplicacao(e, p);
    if (e.alteraTituloPagar) {
        p.hab({Especie, Fornecedor, VencimentoOriginal, Vencimento, Valor, Desconto, TipoDesconto, DataDesconto, Numero,
               B_Matricula},
              true);
        p.cor(TipoDesconto, Cor::Branco);
        p.grav(Observacao, true);
        p.grav(ObservacaoPagFor, false);
    } else {
        p.hab({Especie, B_Especie, Fornecedor, B_Fornecedor, Emissao, VencimentoOriginal, Vencimento, Valor, Desconto,
               DataDesconto, Numero, B_Matricula, TipoDesconto},
              false);
        p.cor(TipoDesconto, Cor::Menu);
        p.grav(Observacao, false);
        p.grav(ObservacaoPagFor, false);
    }
}

void desabilita_origem_avulso(const EntradaDetalhe& e, TabelaControles& t)
{
    const QString origem = OrigemEfetiva(e);
    if (!e.listaVisivel || (origem != u"D" && origem != u"P")) return;
    Passo p{t};
    for (int i : {0, 1, 2, 4, 5, 6}) p.botaoOrigem(i, false);
    p.botaoOrigem(3, true);
}

void habilita_origem_previsao(const EntradaDetalhe& e, TabelaControles& t)
{
    if (!e.editando || e.inserindo || OrigemEfetiva(e) != u"P"
        || (e.situacaoAprovacao != u"N" && e.situacaoAprovacao != u"V"))
        return;
    Passo p{t};
    p.hab({VencimentoOriginal, Vencimento, Valor, Numero, Especie, B_Especie, Observacao, ObservacaoPagFor, Origem}, true);
    for (const char* n : {VencimentoOriginal, Vencimento, Valor, Numero, Especie}) p.cor(n, Cor::Branco);
    p.grav(Observacao, true);
    p.grav(ObservacaoPagFor, true);
    p.hab(kBotoesCusto, true);
    const int itens = ItensOrigem(e.academico).size();
    for (int i = 0; i < itens; ++i) p.botaoOrigem(i, i == 3);
}

void Local_Cobranca_Usuario(const EntradaDetalhe& e, TabelaControles& t)
{
    if (OrigemEfetiva(e) != u"M") return;
    Passo p{t};
    p.hab({Local, B_Local}, !e.localCobranca);
    p.cor(Local, e.localCobranca ? Cor::Menu : Cor::Branco);
}

void Habilita_Data_Emissao(const EntradaDetalhe& e, TabelaControles& t)
{
    Passo p{t};
    p.hab(Emissao, e.dataEmissaoTypavel);
    p.cor(Emissao, e.dataEmissaoTypavel ? Cor::Branco : Cor::FaceBotao);
}

TabelaControles EstadoControles(const EntradaDetalhe& e)
{
    TabelaControles t;
    Passo p{t};
    const QString origem = OrigemEfetiva(e);
    const bool academico = e.academico;
    const int indiceO = IndiceOrigem(u"O"_s, academico), indiceL = IndiceOrigem(u"L"_s, academico);

    // What the previous close left: every edit control enabled and writable.
    for (const char* n : kCampos) {
        p.hab(n, true);
        p.grav(n, true);
    }
    // The entry-note window locks the origin group before it opens the title.
    if (e.notaEntradaAberta) {
        p.hab(Origem, false);
        p.grav(Origem, false);
    }
    for (int i = 0; i < ItensOrigem(academico).size(); ++i) p.botaoOrigem(i, true);

    // The "Nota Entrada" tab's caption; the emission label under METODO_C.
    p.leg(TS_NotaEntrada, origem == u"A" ? u"Compensação"_s : u"Nota Entrada"_s);
    p.leg(LblEmissao, e.metodoC ? u"Movimento"_s : u"Emissão"_s);
    // The origin's value shown: its tab, the contract (unless an exchange contract) and the document.
    p.vis(TS_NotaEntrada, origemNotaEntrada(origem));
    const bool contrato = origem == u"T" && !e.contratoCambio;
    for (const char* n : {Contrato, B_Contrato, LblContrato}) p.vis(n, contrato);
    for (const char* n : {Documento, B_Matricula, LblDocumento}) p.vis(n, origem == u"C");
    p.vis(TS_CancelamentoPagFor, e.temCancelamentoPagFor);

    // A new title.
    if (e.inserindo) {
        if (!e.notaEntradaAberta) p.hab(Origem, true);
        p.hab({Empresa, B_Empresa, Especie, B_Especie, Numero, VencimentoOriginal, Vencimento, Moeda, B_Indice, Valor,
               Fornecedor, B_Fornecedor},
              true);
        p.vis(TS_NotaEntrada, origemNotaEntrada(origem));
    }
    // The approval workflow, for a stored title.
    if (!e.inserindo && e.aprovacaoPagamento) {
        if (!aprovadoOuVisto(e.situacaoAprovacao)) {
            if (!e.notaEntradaAberta) p.hab(Origem, true);
            p.hab({Especie, Numero, VencimentoOriginal, Vencimento, Moeda, Valor, Fornecedor, Desconto, TipoDesconto,
                   DataDesconto},
                  true);
            p.cor(TipoDesconto, Cor::Branco);
            p.vis(TS_NotaEntrada, origemNotaEntrada(origem));
        } else if (origem != u"P") {
            p.hab(Local, false);
            if (!e.notaEntradaAberta) p.hab(Origem, false);
            p.hab({Especie, Emissao, VencimentoOriginal, Vencimento, Moeda, Valor, Fornecedor, Desconto, TipoDesconto,
                   DataDesconto},
                  false);
            p.cor(TipoDesconto, Cor::Menu);
            p.hab(Numero, true);
            p.vis(TS_NotaEntrada, true);
            p.grav(Observacao, true);
            p.grav(ObservacaoPagFor, true);
        } else {
            if (!e.notaEntradaAberta) p.hab(Origem, true);
            p.hab({Especie, Numero, VencimentoOriginal, Vencimento, Moeda, B_Indice, Valor}, true);
            p.vis(TS_NotaEntrada, false);
        }
        empresaReplicacao(e, p);
        if (aprovadoOuVisto(e.situacaoAprovacao) && e.alteraDistribuicao) p.hab(kBotoesCusto, *e.alteraDistribuicao);
    }
    // A title integrated from the old accounts.
    if (e.integradoDataflex && !e.notaEntradaAberta) p.hab(Origem, true);

    AtivaDesativaControle(e, t);

    // METODO_C: the local of an integrated title, or of one not yet near its original due date.
    if (e.metodoC) {
        if (e.recnoDataflex) p.hab({Local, B_Local, Fornecedor, B_Fornecedor}, true);
        if (e.editando || e.inserindo) {
            if (e.recnoDataflex) p.hab({Local, B_Local}, true);
            else if (e.editando && !e.inserindo) p.hab({Local, B_Local}, e.diasAteVencimentoOriginal > 1);
            if (e.editando && !e.inserindo && (e.tituloDaLista || e.situacaoAprovacao == u"N"))
                p.hab({Local, B_Local}, true);
        }
    }
    // Return mode: no new title from here.
    if (e.devolucao) p.hab({B_Novo, Novo1}, false);
    empresaReplicacao(e, p);
    // The currency, while it is enabled, by the payment history.
    if (p.ligado(Moeda)) {
        p.hab({Moeda, B_Indice}, !e.temHistoricoPagamento);
        p.cor(Moeda, e.temHistoricoPagamento ? Cor::FaceBotao : Cor::Branco);
    }
    Local_Cobranca_Usuario(e, t);
    p.vis(PnlTabela, e.planoContasUnificado == 1);
    p.leg("grdCusto/2", e.planoContasUnificado == 1 ? u"Conta Contábil"_s : u"Empenho"_s);
    // The origin buttons: a conversion's group locked; "Conversão" never chosen here, "Folha
    // Pagamento" not while editing.
    if (origem == u"O") p.hab(Origem, false);
    else p.botaoOrigem(indiceO, false);
    if (e.editando || e.inserindo) p.botaoOrigem(indiceL, false);
    // Payroll: everything locked but the payment-file observation.
    if (origem == u"L") {
        for (const char* n : kCampos) p.hab(n, false);
        p.hab(ObservacaoPagFor, true);
        p.grav(ObservacaoPagFor, true);
    }
    // "Adiantamento" is never chosen here.
    p.botaoOrigem(2, false);
    if (origem == u"A") p.hab({Origem, Fornecedor, B_Fornecedor, B_GerarParcelas}, false);
    desabilita_origem_avulso(e, t);
    // Through the list, an existing title's key data stay as they are.
    if (e.editando && !e.inserindo && e.listaVisivel)
        p.hab({Empresa, B_Empresa, Especie, B_Especie, Numero, Fornecedor, B_Fornecedor, VencimentoOriginal, Vencimento,
               Moeda, B_Indice, Valor, NumeroTituloBanco, Origem, Desconto, DataDesconto},
              false);
    // A closed entry note's title, or a title of an entry note's tax: header and tabs locked.
    if (e.notaEntradaFechado || e.tributacaoEntrada) {
        t[QString::fromLatin1(Cabecalho)].conteudo = false;
        t[QString::fromLatin1(Abas)].conteudo = false;
        for (const char* n : kCampos) p.hab(n, false);
        p.hab({B_GerarParcelas, B_AdicionaCusto, B_ExcluiCusto, B_AdicionaModalidade, B_ExcluiModalidade}, false);
        p.hab(kBotoesOcorrencia, false);
        p.hab({B_ModificaCusto, B_ModificaModalidade}, true);
        if (e.notaEntradaFechado) {
            p.hab({Desconto, TipoDesconto}, false);
        } else {
            p.hab({Observacao, ObservacaoPagFor, B_ExcluiModalidade, TS_Ocorrencias}, true);
            p.grav(Observacao, true);
            p.grav(ObservacaoPagFor, true);
            p.hab(kBotoesOcorrencia, true);
        }
    }
    habilita_origem_previsao(e, t);
    p.vis(TS_Conversao, e.temConversao);
    p.vis(TS_Adiantamentos, e.temAdiantamentos);
    // Opened by the entry note: no new title from here, the origin stays the note's.
    if (e.notaEntradaAberta) {
        p.vis(B_Novo, false);
        p.vis(Novo1, false);
        p.hab({B_Novo, Novo1, Origem}, false);
        p.grav(Origem, false);
    }
    // A contract's title: no new title from here.
    if (origem == u"T") {
        p.vis(B_Novo, false);
        p.vis(Novo1, false);
        p.hab({B_Novo, Novo1}, false);
    }
    if (origem == u"M") p.hab({Empresa, B_Empresa, Fornecedor, B_Fornecedor}, false);
    for (const char* n : {Empresa, Especie, Numero, Emissao, VencimentoOriginal, Vencimento, Valor, Fornecedor, Moeda})
        p.cor(n, p.ligado(n) ? Cor::Branco : Cor::FaceBotao);
    Habilita_Data_Emissao(e, t);
    return t;
}

} // namespace tulva::payables::detail
