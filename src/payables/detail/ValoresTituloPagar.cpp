// The payable title's values, charges, currency, favoured party, contract and enrolment lookups.
#include "payables/detail/ValoresTituloPagar.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payables/titles/FormatoValor.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

#include <QMessageBox>

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

namespace {

double num(const platform::Dataset& t, const QString& campo) { return t.field(campo).asFloat(); }
bool vazio(const platform::Dataset& t, const QString& campo) { return t.field(campo).isNull(); }
void define(platform::Dataset& t, const QString& campo, const QVariant& valor) { t.field(campo).setValue(valor); }

// The day the charges count from: on a Monday, a due date on the Saturday or Sunday before moves to
// that Monday (the bank takes it on its next working day); any other day it stays as written.
QDate VencimentoCobrado(const QDate& vencimento, const QDate& hoje)
{
    if (!vencimento.isValid() || hoje.dayOfWeek() != Qt::Monday) return vencimento;
    if (vencimento.dayOfWeek() == Qt::Saturday) return vencimento.addDays(2);
    if (vencimento.dayOfWeek() == Qt::Sunday) return vencimento.addDays(1);
    return vencimento;
}

// The fine and daily-interest percentage rules, shared by their exits and the value's.
void RegraJurosMulta(platform::Dataset& t)
{
    if (EmEdicao(t) && num(t, u"JUROS_MULTA"_s) > 0)
        define(t, u"MULTA"_s, num(t, u"JUROS_MULTA"_s) * num(t, u"VALOR"_s) / 100);
}

void RegraJurosMora(platform::Dataset& t)
{
    if (!EmEdicao(t)) return;
    if (num(t, u"JUROS_MORA"_s) > 0) define(t, u"MORA_DIARIA"_s, num(t, u"JUROS_MORA"_s) * num(t, u"VALOR"_s) / 100);
    if (num(t, u"MORA_DIARIA"_s) != 0 && num(t, u"VALOR_JUROS"_s) != 0) define(t, u"VALOR_JUROS"_s, 0);
}

platform::Params comIndice(const QVariant& indice) { return {{u"indice"_s, indice}}; }

} // namespace

bool EmEdicao(const platform::Dataset& titulo)
{
    return titulo.editing();
}

double Valor_Liquido_Hoje(const platform::Dataset& t, const QDate& hoje)
{
    if (!vazio(t, u"DATA_BAIXA"_s)) return 0;
    const double valor = num(t, u"VALOR"_s);
    const double abatimento = num(t, u"ABATIMENTO"_s);
    const double base = abatimento > 0 ? valor - abatimento : valor;

    const QDate original = t.field(u"DATA_VENCIMENTO_ORIGINAL"_s).asDate();
    // A title without a due date (a new one before the date is typed) is not late: counting from
    // day 0 would charge a century of daily interest. The stored VALOR_ATUALIZADO does the same.
    const QDate vencimento = VencimentoCobrado(original, hoje);
    const bool vencido = original.isValid() && hoje > vencimento;

    const double multa = vencido && num(t, u"MULTA"_s) > 0 ? num(t, u"MULTA"_s) : 0;
    const double mora = vencido && num(t, u"MORA_DIARIA"_s) > 0 ? vencimento.daysTo(hoje) * num(t, u"MORA_DIARIA"_s) : 0;
    const double juros = num(t, u"VALOR_JUROS"_s) > 0 ? num(t, u"VALOR_JUROS"_s) : 0;

    double desconto = 0;
    const QDate dataDesconto = t.field(u"DATA_DESCONTO"_s).asDate();
    if (dataDesconto.isValid() && dataDesconto >= hoje && num(t, u"DESCONTO"_s) > 0)
        desconto = t.field(u"DESC_TIPO_DESCONTO"_s).asString() == u"%"_s ? num(t, u"DESCONTO"_s) / 100 * valor
                                                                          : num(t, u"DESCONTO"_s);
    const double descontoDiario = original.isValid() && original > hoje && num(t, u"DESCONTO_DIARIO"_s) > 0
                                      ? num(t, u"DESCONTO_DIARIO"_s) * hoje.daysTo(original)
                                      : 0;

    double total = base + multa + mora + juros;
    if (abatimento <= 0)
        total -= desconto + descontoDiario;
    else
        total -= desconto > 0 ? desconto : descontoDiario;
    return total + num(t, u"TAXA_BOLETO"_s);
}

void Calcula_Valor_Liquido(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    if (!EmEdicao(t)) return;
    const QVariant chave = t.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value();
    const QVariant atualizado =
        platform::isNull(chave)
            ? QVariant(0)
            : banco.scalar(u"SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado(:titulo, CAST(current_date AS timestamp))"_s,
                           {{u"titulo"_s, chave}});
    define(t, u"VALOR_ATUALIZADO"_s, platform::isNull(atualizado) ? QVariant(0) : atualizado);
    define(t, u"VALOR_LIQUIDO"_s, Valor_Liquido_Hoje(t, hoje));
}

double Valor_Indice_Hoje(platform::Connection& banco, const QVariant& indice)
{
    const platform::Result r =
        banco.exec(u"SELECT tulva_fin.valor_indice(:indice, CAST(current_date AS timestamp))"_s, comIndice(indice));
    return r.rowCount() == 0 || r.isNull(0, 0) ? 1 : r.value(0, 0).toDouble();
}

QString Cifra_Moeda(platform::Connection& banco, const QVariant& indice)
{
    return banco.scalar(u"SELECT cifra FROM tulva_fin.indice WHERE codigo_indice = :indice"_s, comIndice(indice)).toString();
}

void SaidaJurosMulta(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    RegraJurosMulta(t);
    Calcula_Valor_Liquido(banco, t, hoje);
}

std::optional<frame::Recusa> SaidaDataDesconto(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    std::optional<frame::Recusa> recusa;
    const QDate vencimento = t.field(u"DATA_VENCIMENTO"_s).asDate();
    const QDate dataDesconto = t.field(u"DATA_DESCONTO"_s).asDate();
    if (vencimento.isValid() && dataDesconto.isValid() && vencimento < dataDesconto) {
        if (EmEdicao(t)) define(t, u"DATA_DESCONTO"_s, QVariant());
        recusa = frame::Recusa{u"ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"_s,
                               {}, u"DBDateEdit4"_s, QMessageBox::Information, {}};
    }
    Calcula_Valor_Liquido(banco, t, hoje);
    return recusa;
}

void SaidaJurosMora(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    if (!EmEdicao(t)) return;
    RegraJurosMora(t);
    Calcula_Valor_Liquido(banco, t, hoje);
}

void SaidaMoraDiaria(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    Calcula_Valor_Liquido(banco, t, hoje);
}

void SaidaValorJuros(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    if (!EmEdicao(t)) return;
    if (num(t, u"VALOR_JUROS"_s) != 0 && num(t, u"MORA_DIARIA"_s) != 0) {
        define(t, u"MORA_DIARIA"_s, 0);
        define(t, u"JUROS_MORA"_s, 0);
    }
    Calcula_Valor_Liquido(banco, t, hoje);
}

void SaidaDescontoDiario(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    if (!EmEdicao(t)) return;
    if (num(t, u"DESCONTO_DIARIO"_s) > 0 && num(t, u"DESCONTO"_s) > 0) {
        define(t, u"DESCONTO"_s, 0);
        define(t, u"DATA_DESCONTO"_s, QVariant());
    }
    Calcula_Valor_Liquido(banco, t, hoje);
}

namespace {

// The discount's and its kind's exits share their rule and differ in the control focused next
// while a discount is set.
std::optional<ControlesDesconto> SaidaDoDesconto(platform::Connection& banco, platform::Dataset& t, const QDate& hoje,
                                                 const QString& focoComDesconto)
{
    if (!EmEdicao(t)) return std::nullopt;
    ControlesDesconto c;
    if (num(t, u"DESCONTO"_s) != 0) {
        c = {true, true, focoComDesconto};
        if (num(t, u"DESCONTO_DIARIO"_s) != 0) define(t, u"DESCONTO_DIARIO"_s, 0);
    } else {
        define(t, u"DATA_DESCONTO"_s, QVariant());
        c = {false, false, u"DBEdit16"_s};
    }
    Calcula_Valor_Liquido(banco, t, hoje);
    return c;
}

} // namespace

std::optional<ControlesDesconto> SaidaDesconto(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    return SaidaDoDesconto(banco, t, hoje, u"DBComboBox1"_s);
}

std::optional<ControlesDesconto> SaidaTipoDesconto(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    return SaidaDoDesconto(banco, t, hoje, u"DBDateEdit4"_s);
}

void SaidaTaxaBoleto(platform::Connection& banco, platform::Dataset& t, const QDate& hoje)
{
    if (EmEdicao(t) && num(t, u"TAXA_BOLETO"_s) != 0) Calcula_Valor_Liquido(banco, t, hoje);
}

Cotacao CotacaoTitulo(platform::Connection& banco, const platform::Dataset& t, const QString& origem)
{
    const platform::Result r = banco.exec(uR"(
        SELECT CASE WHEN :origem = 'T'
                    THEN coalesce((SELECT c.valor_cambio FROM tulva_fin.contrato_cambio c
                                    WHERE c.id_contrato_cambio = CAST(:contrato_cambio AS numeric)),
                                  CAST(:valor_cambio AS numeric))
                    ELSE tulva_fin.valor_indice(CAST(:indice AS numeric), CAST(:emissao AS timestamp)) END,
               tulva_fin.valor_indice(CAST(:indice AS numeric), CAST(:emissao AS timestamp)))"_s,
        {{u"origem"_s, origem},
         {u"contrato_cambio"_s, t.field(u"ID_CONTRATO_CAMBIO"_s).value()},
         {u"valor_cambio"_s, t.field(u"VALOR_CAMBIO"_s).value()},
         {u"indice"_s, t.field(u"CODIGO_INDICE"_s).value()},
         {u"emissao"_s, t.field(u"DATA_EMISSAO"_s).value()}});
    return {r.value(0, 0).toDouble(), r.value(0, 1).toDouble()};
}

void SaidaValor(platform::Connection& banco, platform::Dataset& t, const QString& origem, const QDate& hoje)
{
    RegraJurosMulta(t);
    Calcula_Valor_Liquido(banco, t, hoje);
    RegraJurosMora(t);
    Calcula_Valor_Liquido(banco, t, hoje);
    if (t.state() != platform::DatasetState::Insert) return;

    const Cotacao cotacao = CotacaoTitulo(banco, t, origem);
    const QVariant indice = t.field(u"CODIGO_INDICE"_s).value();
    const double valor = num(t, u"VALOR"_s);
    const double valorIndice = Valor_Indice_Hoje(banco, indice);
    // Index 1 is the registers' own code of the national currency, compared as written.
    if (indice.toInt() == 1 && !platform::isNull(indice)) {
        define(t, u"VALOR_TOTAL"_s, valor * Valor_Indice_Hoje(banco, 1));
        define(t, u"VALOR_TITULO"_s, valor);
    } else {
        define(t, u"VALOR_TOTAL"_s, valor);
        define(t, u"VALOR_TITULO"_s, valor * valorIndice);
    }
    define(t, u"VALOR_ATUALIZADO"_s, valor * valorIndice);
    define(t, u"VALOR_ABERTO"_s, valor);
    define(t, u"VALOR_CAMBIO"_s, cotacao.valorCambio);
    define(t, u"COTACAO_HOJE"_s, cotacao.cotacaoHoje);
}

bool Verifica_Fechamento_Cambio(platform::Connection& banco, platform::Dataset& t, bool somenteLeitura)
{
    bool visivel = false;
    try {
        const QVariant nacional = frame::LeConfig(banco, u"MOEDA_NACIONAL"_s);
        const QVariant indice = t.field(u"CODIGO_INDICE"_s).value();
        visivel = platform::isNull(nacional) != platform::isNull(indice)
                  || (!platform::isNull(indice) && indice.toDouble() != nacional.toDouble());
    } catch (const platform::DatabaseError&) {
        visivel = false;
    }
    if (visivel) return true;
    // A title only viewed keeps its row as read: the panel is hidden and nothing is edited.
    if (somenteLeitura && !EmEdicao(t)) return false;
    // Columns already empty are left alone: a title opened and closed unchanged asks nothing.
    if (vazio(t, u"DATA_FECHAMENTO_CAMBIO"_s) && num(t, u"VALOR_FECHAMENTO_CAMBIO"_s) == 0) return false;
    if (!EmEdicao(t)) t.edit();
    define(t, u"DATA_FECHAMENTO_CAMBIO"_s, QVariant());
    define(t, u"VALOR_FECHAMENTO_CAMBIO"_s, 0);
    return false;
}

PaineisMoeda MostraPaineisMoeda(platform::Connection& banco, platform::Dataset& t, bool somenteLeitura)
{
    PaineisMoeda p;
    const QVariant indice = t.field(u"CODIGO_INDICE"_s).value();
    const platform::Result cfg = banco.exec(u"SELECT moeda_nacional, moeda_estrangeira1 FROM tulva.config_tulva LIMIT 1"_s);
    const QVariant nacional = cfg.rowCount() ? cfg.value(0, 0) : QVariant();
    const QVariant estrangeira = cfg.rowCount() ? cfg.value(0, 1) : QVariant();
    const auto igual = [&](const QVariant& a) {
        return !platform::isNull(a) && !platform::isNull(indice) && a.toDouble() == indice.toDouble();
    };

    p.cotacaoDia = !platform::isNull(indice) && !igual(nacional) && !igual(estrangeira);
    if (p.cotacaoDia) {
        p.textoCotacaoDia = banco.scalar(uR"(
            SELECT to_char(current_date, 'DD/MM/YYYY') || ' - '
                   || to_char(tulva_fin.valor_indice(:indice, CAST(current_date AS timestamp)), 'FM9990D000'))"_s,
                                         comIndice(indice))
                                .toString();
        if (EmEdicao(t)) define(t, u"COTACAO_DIA"_s, p.textoCotacaoDia);
    }
    p.fechamentoCambio = Verifica_Fechamento_Cambio(banco, t, somenteLeitura);
    p.paineisEstrangeiros = !platform::isNull(indice) && !igual(nacional);
    if (p.paineisEstrangeiros) p.cifra = Cifra_Moeda(banco, indice);
    return p;
}

SaidaMoedaResultado SaidaMoeda(platform::Connection& banco, platform::Dataset& t, bool somenteLeitura)
{
    SaidaMoedaResultado r;
    if (EmEdicao(t)) {
        const QVariant indice = t.field(u"CODIGO_INDICE"_s).value();
        if (!platform::isNull(indice))
            define(t, u"DESCRICAO_INDICE"_s,
                   banco.scalar(u"SELECT descricao FROM tulva_fin.indice WHERE codigo_indice = :indice"_s, comIndice(indice)));
        else
            r.aviso = frame::Recusa{u"Moeda Inválida"_s, {}, u"DBEdit4"_s, QMessageBox::Warning, {}};
        titles::FormatoDoValor(t, {u"MULTA"_s, u"MORA_DIARIA"_s, u"DESPESAS"_s, u"ABATIMENTO"_s});
    }
    r.paineis = MostraPaineisMoeda(banco, t, somenteLeitura);
    return r;
}

// The payee condition of the favoured party's lookup and check: F is a supplier whose entity is
// the payee of an account of the title's supplier F2.
static const char* const kCondicaoFavorecido =
    "F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :fornecedor";

std::optional<frame::Recusa> PesquisaFavorecido(const platform::Dataset& t, PesquisaCabecalho& pesquisa)
{
    const QVariant fornecedor = t.field(u"CODIGO_FORNECEDOR"_s).value();
    if (platform::isNull(fornecedor))
        return frame::Recusa{u"Informe o Fornecedor!"_s, {}, u"DBEdit2"_s, QMessageBox::Critical, {}};
    pesquisa = {};
    pesquisa.sql = uR"(SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social",
       CCE.CONTA || '-' || CCE.DIGITO_CONTA "Conta", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA "Agência", F.CGC "CNPJ"
  FROM TULVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, TULVA_MAT.FORNECEDOR F, TULVA_MAT.FORNECEDOR F2
 WHERE )"_s + QString::fromLatin1(kCondicaoFavorecido);
    pesquisa.parametros = {{u"fornecedor"_s, fornecedor}};
    pesquisa.colunaResultado = 1;
    pesquisa.colunaPadrao = 2;
    pesquisa.operadorPadrao = 3;
    return std::nullopt;
}

bool FavorecidoEditavel(platform::Connection& banco, const platform::Dataset& t)
{
    const QVariant chave = t.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value();
    if (platform::isNull(chave)) return true;
    return banco.exec(u"SELECT 1 FROM tulva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = :titulo LIMIT 1"_s,
                      {{u"titulo"_s, chave}})
               .rowCount() == 0;
}

DocumentoFavorecido DocumentoDoFavorecido(platform::Connection& banco, const QVariant& tipoPessoa)
{
    const QString tipo = platform::textOf(tipoPessoa);
    DocumentoFavorecido d;
    d.rotulo = tipo == u"J"_s ? u"CNPJ"_s : u"CPF"_s;
    if (tipo == u"J"_s) d.mascara = frame::LeConfig(banco, u"MASCARA_CNPJ"_s).toString();
    else if (tipo == u"F"_s) d.mascara = frame::LeConfig(banco, u"MASCARA_CPF"_s).toString();
    return d;
}

std::optional<frame::Recusa> SaidaFavorecido(platform::Connection& banco, platform::Dataset& t, DocumentoFavorecido& documento)
{
    const QVariant favorecido = t.field(u"CODIGO_FAVORECIDO"_s).value();
    if (platform::isNull(favorecido) || favorecido.toDouble() == 0) return std::nullopt;
    const auto linha = frame::BuscaRegistro(
        banco, u"TULVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, TULVA_MAT.FORNECEDOR F, TULVA_MAT.FORNECEDOR F2, TULVA_FIN.BANCO B"_s,
        u"F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA, "
        "CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"_s,
        u"F.CODIGO_FORNECEDOR"_s, favorecido,
        QString::fromLatin1(kCondicaoFavorecido) + u" AND CCE.CODIGO_BANCO = B.CODIGO_BANCO"_s,
        {{u"fornecedor"_s, t.field(u"CODIGO_FORNECEDOR"_s).value()}});
    if (!linha) {
        if (EmEdicao(t))
            for (const QString& campo : {u"RAZAO_FAVORECIDO"_s, u"CGC_FAVORECIDO"_s, u"BANCO_FAV"_s, u"CODIGO_AGENCIA_FAV"_s,
                                         u"CONTA_CORRENTE_FAV"_s})
                define(t, campo, QVariant());
        return frame::Recusa{u"Favorecido inválido, ou não ativo no Sistema!"_s, {}, u"edtFavorecido"_s, QMessageBox::Warning, {}};
    }
    const auto v = [&](const char* coluna) {
        const QVariant* x = linha->find(QString::fromLatin1(coluna));
        return x ? *x : QVariant();
    };
    const auto par = [&](const char* a, const char* b) { return platform::textOf(v(a)) + u"-"_s + platform::textOf(v(b)); };
    if (EmEdicao(t)) {
        define(t, u"RAZAO_FAVORECIDO"_s, v("RAZAO_SOCIAL"));
        define(t, u"CGC_FAVORECIDO"_s, v("CGC"));
        define(t, u"BANCO_FAV"_s, par("CODIGO_BANCO", "NOME_BANCO"));
        define(t, u"CODIGO_AGENCIA_FAV"_s, par("AGENCIA", "DIGITO_AGENCIA"));
        define(t, u"CONTA_CORRENTE_FAV"_s, par("CONTA", "DIGITO_CONTA"));
        define(t, u"CODIGO_BANCO_FAVORECIDO_CCE"_s, v("CODIGO_BANCO"));
        define(t, u"TIPO_PESSOA_FAVORECIDO_CCE"_s, v("TIPO_PESSOA_FAVORECIDO"));
        define(t, u"CONTA_FAVORECIDO_CCE"_s, v("CONTA"));
        define(t, u"DIGITO_CONTA_FAVORECIDO_CCE"_s, v("DIGITO_CONTA"));
        define(t, u"AGENCIA_FAVORECIDO_CCE"_s, v("AGENCIA"));
        define(t, u"DIGITO_AGENCIA_CCE"_s, v("DIGITO_AGENCIA"));
    }
    documento = DocumentoDoFavorecido(banco, v("TIPO_PESSOA_FAVORECIDO"));
    return std::nullopt;
}

PesquisaCabecalho PesquisaContrato(const platform::Dataset& t)
{
    PesquisaCabecalho p;
    p.sql = uR"(SELECT C.CODIGO_EMPRESA "Empresa", C.ID_CONTRATO "Contrato", F.RAZAO_SOCIAL "Fornecedor",
       C.DATA "Emissão", C.DATA_VENCIMENTO "Vencimento", C.VALOR "Valor"
  FROM TULVA_FIN.CONTRATO C
  JOIN TULVA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO
  JOIN TULVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)
 WHERE T.TIPO IN ('FO', 'DP', 'CG')
   AND NVL(C.CODIGO_FORNECEDOR, CAST(:fornecedor AS numeric)) = CAST(:fornecedor AS numeric)
 ORDER BY C.ID_CONTRATO)"_s;
    p.parametros = {{u"fornecedor"_s, t.field(u"CODIGO_FORNECEDOR"_s).value()}};
    p.colunaResultado = 2;
    p.colunaPadrao = 1;
    p.operadorPadrao = 1;
    return p;
}

std::optional<frame::Recusa> SaidaContrato(platform::Connection& banco, const platform::Dataset& t, const QString& origem)
{
    const QVariant contrato = t.field(u"ID_CONTRATO"_s).value();
    if (origem != u"T"_s || platform::isNull(contrato)) return std::nullopt;
    const bool pertence = banco.exec(uR"(
        SELECT 1 FROM tulva_fin.contrato c JOIN tulva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
         WHERE c.id_contrato = CAST(:contrato AS numeric) AND tc.tipo IN ('FO', 'DP', 'CG')
           AND nvl(c.codigo_fornecedor, CAST(:fornecedor AS numeric)) = CAST(:fornecedor AS numeric))"_s,
                                     {{u"contrato"_s, contrato}, {u"fornecedor"_s, t.field(u"CODIGO_FORNECEDOR"_s).value()}})
                              .rowCount() > 0;
    if (pertence) return std::nullopt;
    return frame::Recusa{u"Este contrato não pertence a este fornecedor !"_s, {}, u"DBEdit18"_s, QMessageBox::Warning, {}};
}

PesquisaCabecalho PesquisaMatricula(const platform::Dataset& t)
{
    PesquisaCabecalho p;
    p.sql = uR"(SELECT M.ID_MATRICULA "Matricula", M.ANO "Ano", M.ID_PESSOA_MATRICULADA "Código", P.NOME "Aluno",
       M.SITUACAO "Situação"
  FROM TULVA_ACAD.MATRICULA M
  JOIN TULVA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_MATRICULADA
  JOIN TULVA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE
  JOIN TULVA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO
 WHERE C.CODIGO_EMPRESA = CAST(:empresa AS numeric)
 ORDER BY P.NOME, M.ANO)"_s;
    p.parametros = {{u"empresa"_s, t.field(u"CODIGO_EMPRESA"_s).value()}};
    p.colunaResultado = 1;
    p.colunaPadrao = 1;
    p.operadorPadrao = 1;
    return p;
}

bool AbrePesquisa(QWidget* janela, const PesquisaCabecalho& pesquisa, platform::Dataset& t, const QString& campo)
{
    frame::TF_PesquisaGlobal5 dialogo(janela);
    QVariant escolhido;
    dialogo.Open(pesquisa.sql, pesquisa.parametros, pesquisa.colunaResultado, escolhido, pesquisa.ordem, frame::pgSingle,
                 pesquisa.operadorPadrao, pesquisa.colunaPadrao);
    if (platform::isNull(escolhido)) return false;
    if (!EmEdicao(t)) t.edit();
    platform::Field& f = t.field(campo);
    f.setValue(f.type() == platform::FieldType::String ? QVariant(platform::textOf(escolhido)) : escolhido);
    return true;
}

} // namespace tulva::payables::detail
