// The item window's opening decisions as tables: country layout, enabling by situation and import,
// the asset page by operation, the batch statement by origin, and the window's place.
#include "entry_notes/items/AberturaItem.h"

#include <algorithm>

namespace tulva::entry_notes::items {

namespace {

// Batches of a note of any origin but "R": the whole row is editable.
const char* const Upd_LoteValidade_Modifica = R"(
UPDATE tulva_mat.lote_validade
   SET sequencial_produto = :SEQUENCIAL_PRODUTO, quantidade = :QUANTIDADE, data_validade = :DATA_VALIDADE,
       numero_lote_fabrica = :NUMERO_LOTE_FABRICA, documento = :DOCUMENTO, referencia = :REFERENCIA,
       referencia2 = :REFERENCIA2
 WHERE id_lote_validade = :OLD_ID_LOTE_VALIDADE)";

// Batches of a note of origin "R": only the validity date changes.
const char* const Upd_LoteValidade_ModificaValidade = R"(
UPDATE tulva_mat.lote_validade
   SET data_validade = :DATA_VALIDADE
 WHERE id_lote_validade = :OLD_ID_LOTE_VALIDADE)";

QChar Primeira(const QString& s) { return s.isEmpty() ? QChar() : s.at(0).toUpper(); }

} // namespace

LayoutPais LayoutPorPais(int codigoPaisEmpresa)
{
    LayoutPais l;
    if (codigoPaisEmpresa == PaisIva) {
        l.caixasCredito = false;
        l.topoLabel10 = 17;
        l.topoDBEdit10 = 13;
        l.alturaGroupBox2 = 45;
        l.abasTributosBrasil = false;
        l.abaIva = true;
        l.paginaTributoAtiva = 5;
    }
    return l;
}

bool SituacaoFechada(const QString& situacao)
{
    const QChar c = Primeira(situacao);
    return c == u'C' || c == u'F' || c == u'O' || c == u'R';
}

HabilitacaoAbertura HabilitacaoPorSituacao(const QString& situacao, bool importada)
{
    HabilitacaoAbertura h;
    const bool fechada = SituacaoFechada(situacao);
    if (importada && !fechada)
        h.paineis = HabilitacaoAbertura::Paineis::ImportadaTravada;
    else if (!fechada)
        h.paineis = HabilitacaoAbertura::Paineis::Liberados;
    const QChar c = Primeira(situacao);
    h.travaEdicao = c == u'F' || c == u'O';
    h.novoEGrava = !h.travaEdicao;
    h.rotulosProcessoPrevidencia = !h.travaEdicao;
    return h;
}

bool ItemSemValor(bool estoque, bool possuiOrdemCompra, bool possuiBoletim)
{
    return !estoque && !possuiOrdemCompra && !possuiBoletim;
}

PaginaPatrimonio PaginaPorOperacao(QChar operacao, bool bemInicialNulo, bool bemNulo, double quantidadeConversao)
{
    PaginaPatrimonio p;
    const QChar op = operacao.toUpper();
    if (op == u'A' || op == u'T') {
        p.bemInicialVisivel = true;
        p.bemInicialHabilitado = bemInicialNulo;
        p.bemVisivel = false;
        p.descricaoEditavel = true;
        p.paineisGeralDepreciacao = true;
        p.depreciacaoAcumulada = op == u'T';
        p.paginaAtiva = 0;
        // An aggregate is added to one asset only.
        p.abaAgregado = op == u'A' && quantidadeConversao == 1.0;
        p.abaObjetoCusto = true;
        p.painelLocalizacaoGeral = false;
        p.objetoCustoLocalizacao = false;
        p.serieCiap = true;
    } else if (op == u'R') {
        p.bemInicialVisivel = false;
        p.bemVisivel = true;
        p.bemHabilitado = bemNulo;
        p.descricaoEditavel = false;
        p.paineisGeralDepreciacao = false;
        p.depreciacaoAcumulada = true;
        // "Localização", whose tab the CIAP step then hides beside the others' (the page control
        // keeps what it keeps).
        p.paginaAtiva = 3;
        p.abaAgregado = false;
        p.abaObjetoCusto = false;
        p.painelLocalizacaoGeral = true;
        p.objetoCustoLocalizacao = true;
        p.serieCiap = false;
    }
    return p;
}

bool GrupoTributacaoVisivel(int codigoPaisNota, int codigoPaisEmpresa)
{
    return codigoPaisNota == 55 || codigoPaisEmpresa == PaisIva;
}

bool AbaLoteVisivelAoAbrir(const QString& utilizaLote, int transferencia, const QString& situacao)
{
    const QString s = situacao.trimmed().toUpper();
    return utilizaLote == u"S" && transferencia == 0 && s != u"C" && s != u"R" && s != u"O";
}

bool DescontoItemHabilitado(bool descontoNotaHabilitado, double descontoNota)
{
    return !descontoNotaHabilitado || descontoNota == 0.0;
}

const char* ModificaLote(const QString& origem)
{
    return origem.trimmed().toUpper() == u"R" ? Upd_LoteValidade_ModificaValidade : Upd_LoteValidade_Modifica;
}

CodigoAbertura CodigoAoAbrir(const EntradaCodigoAbertura& e)
{
    using Foco = CodigoAbertura::Foco;
    CodigoAbertura c;
    if (e.compraGrade != 1) {
        c.codigoHabilitado = !e.distribuicaoComLinhas;
        c.pesquisaHabilitada = !e.codigoSomenteLeitura;
        if (e.itemNovo) {
            c.codigoHabilitado = c.pesquisaHabilitada = true;
            c.foco = Foco::Codigo;
        } else if (e.caixasVisiveis) {
            c.foco = e.estoque ? Foco::Caixas : Foco::Unidade;
        } else if (e.origem != u"R") {
            c.foco = e.estoque ? Foco::Quantidade : Foco::Unidade;
        } else {
            c.foco = Foco::AbaLote;
        }
    } else if (e.itemNovo) {
        c.codigoHabilitado = !e.distribuicaoComLinhas;
        c.pesquisaHabilitada = true;
        c.foco = Foco::Codigo;
    } else {
        c.foco = e.almoxarifadoHabilitado ? Foco::Almoxarifado : e.quantidadeHabilitada ? Foco::Quantidade : Foco::Nenhum;
    }
    return c;
}

int AlturaItem(bool algumaAbaInferiorVisivel) { return algumaAbaInferiorVisivel ? AlturaComAbas : AlturaSemAbas; }

QRect MantemNaTela(QRect janela, const QRect& tela, int margemInferior)
{
    if (janela.left() < 0) janela.moveLeft(0);
    if (janela.top() < 0) janela.moveTop(0);
    // A window wider than the screen keeps its left edge on the screen, its title bar reachable.
    if (janela.x() + janela.width() > tela.x() + tela.width())
        janela.moveLeft(std::max(0, tela.x() + tela.width() - janela.width()));
    const int limite = tela.y() + tela.height() - margemInferior;
    if (janela.y() + janela.height() > limite) janela.moveTop(std::max(0, limite - janela.height()));
    return janela;
}

} // namespace tulva::entry_notes::items
