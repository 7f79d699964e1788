// The payables list's rules over data: status blocks, search conditions, colours, boxes, dates.
#include "payables/titles/RegrasListaPagar.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QLocale>

namespace tulva::payables::titles {

QStringList BlocosSituacao(const QVariant& aberto, const QVariant& liquidado, const QVariant& vencido)
{
    const auto sn = [](const QVariant& v) -> int {
        if (v.isNull() || !v.isValid()) return -1;
        const QString s = v.toString();
        return s == u"S" ? 1 : s == u"N" ? 0 : -1;
    };
    const int a = sn(aberto), l = sn(liquidado), v = sn(vencido);
    if (a < 0 || l < 0 || v < 0) return {};
    if (a && !l && !v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (a && l && !v) return {QStringLiteral("CRITERIO-F")};
    if (a && !l && v) return {QStringLiteral("CRITERIO-A")};
    if (!a && l && !v) return {QStringLiteral("CRITERIO-D")};
    if (!a && l && v) return {QStringLiteral("CRITERIO-C")};
    if (!a && !l && v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    return {};
}

const std::vector<CampoPesquisa>& CamposPesquisa()
{
    using C = ConversaoPesquisa;
    static const std::vector<CampoPesquisa> campos = {
        {QStringLiteral("Numero_Titulo"), QStringLiteral("NUMERO_TITULO"), C::Texto},
        {QStringLiteral("Sequencial_Titulo_Pagar"), QStringLiteral("CHAVE"), C::Numero},
        {QStringLiteral("Codigo_Especie"), QStringLiteral("CODIGO_ESPECIE"), C::Texto},
        {QStringLiteral("Numero_Titulo_Banco"), QStringLiteral("NUMERO_TITULO_BANCO"), C::Texto},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), C::Texto},
        {QStringLiteral("Nome_Fantasia_Fornecedor"), QStringLiteral("NOME_FANTASIA"), C::Texto},
        {QStringLiteral("Data_Emissao"), QStringLiteral("DATA_EMISSAO"), C::Data},
        {QStringLiteral("Data_Vencimento"), QStringLiteral("DATA_VENCIMENTO"), C::Data},
        {QStringLiteral("Data_Baixa"), QStringLiteral("DATA_BAIXA"), C::Data},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), C::Numero},
        {QStringLiteral("Código Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), C::Texto},
    };
    return campos;
}

QString BlocoPesquisa(int campo) { return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0')); }

QStringList OperadoresCampo(int campo)
{
    const auto& campos = CamposPesquisa();
    if (campo < 0 || campo >= static_cast<int>(campos.size())) return {};
    QStringList operadores = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                              QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (campos[campo].conversao == ConversaoPesquisa::Texto)
        operadores = QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + operadores;
    return operadores;
}

std::optional<CondicaoPesquisa> MontaCondicaoPesquisa(const PesquisaTitulos& pesquisa)
{
    QString texto = pesquisa.texto;
    if (texto.trimmed().isEmpty()) return std::nullopt;
    const auto& campos = CamposPesquisa();
    if (pesquisa.campo < 0 || pesquisa.campo >= static_cast<int>(campos.size()))
        throw platform::Error(QStringLiteral("Campo de pesquisa inválido: %1").arg(pesquisa.campo));
    if (!OperadoresCampo(pesquisa.campo).contains(pesquisa.operador))
        throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(pesquisa.operador));
    const CampoPesquisa& campo = campos[pesquisa.campo];
    texto = texto.trimmed();
    if (pesquisa.caixa == CaixaPesquisa::Maiusculas) texto = texto.toUpper();
    else if (pesquisa.caixa == CaixaPesquisa::Minusculas) texto = texto.toLower();

    CondicaoPesquisa c;
    c.bloco = BlocoPesquisa(pesquisa.campo);
    c.parametro = campo.parametro;
    const bool like = pesquisa.operador == u"Contendo" || pesquisa.operador == u"Iniciado" || pesquisa.operador == u"Finalizado";
    c.operadorSql = like ? QStringLiteral("LIKE") : pesquisa.operador;
    switch (campo.conversao) {
    case ConversaoPesquisa::Texto:
        if (pesquisa.operador == u"Contendo") c.valor = u'%' + texto + u'%';
        else if (pesquisa.operador == u"Iniciado") c.valor = texto + u'%';
        else if (pesquisa.operador == u"Finalizado") c.valor = u'%' + texto;
        else c.valor = texto;
        break;
    case ConversaoPesquisa::Numero: {
        const auto numero = platform::parseTypedDecimal(texto);
        if (!numero) throw platform::Error(QStringLiteral("'%1' não é um valor numérico válido.").arg(texto));
        c.valor = *numero;
        break;
    }
    case ConversaoPesquisa::Data: {
        const QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) throw platform::Error(QStringLiteral("'%1' não é uma data válida.").arg(texto));
        c.valor = dia;
        break;
    }
    }
    return c;
}

QColor CorTexto(const QVariant& dataBaixa, const QVariant& vencimento, const QDate& hoje, bool selecionadaComFoco)
{
    if (selecionadaComFoco) return QColor(Qt::white);
    const bool aberto = dataBaixa.isNull() || !dataBaixa.isValid();
    if (!aberto) return {};
    const QDate vence = vencimento.toDate();
    if (vence.isValid() && vence < hoje) return QColor(Qt::red);
    return QColor(Qt::blue);
}

bool ImagemAguardandoRetorno(const QVariant& retorno) { return platform::valueOrZero(retorno) != 0; }

CaixasSituacao MarcaPagFor(CaixasSituacao caixas)
{
    caixas.pagfor = true;
    caixas.abertos = true;
    caixas.vencidos = true;
    caixas.liquidados = false;
    return caixas;
}

CaixasSituacao ClicaLiquidados(CaixasSituacao caixas)
{
    caixas.pagfor = false;
    return caixas;
}

int ProximaColuna(int coluna, int colunas)
{
    if (colunas <= 0) return 0;
    return coluna + 1 >= colunas ? 0 : coluna + 1;
}

QString AjustaTipoDesconto(const QVariant& descTipoDesconto)
{
    return descTipoDesconto.toString() == u"%" ? QStringLiteral("P") : QStringLiteral("V");
}

QString DescTipoDesconto(const QVariant& tipoDesconto)
{
    const QString t = tipoDesconto.toString();
    return t == u"P" ? QStringLiteral("%") : t == u"V" ? QStringLiteral("$") : QString();
}

std::optional<QString> RecusaDataEmissao(const QDate& emissao, const QDate& hoje, int dias)
{
    if (dias <= 0) return std::nullopt;
    const QDate primeira = hoje.addDays(-dias);
    if (emissao.isValid() && emissao >= primeira && emissao <= hoje) return std::nullopt;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + br.toString(primeira, QLocale::ShortFormat)
         + QStringLiteral(" e ") + br.toString(hoje, QLocale::ShortFormat);
}

bool HabilitarDataEmissao(bool inserindo, const QString& origem, int diasEmissaoAvulso)
{
    return inserindo && origem.startsWith(u'D') && diasEmissaoAvulso > 0;
}

QString TextoSituacaoAprovacao(const QString& situacao)
{
    if (situacao == u"N") return QStringLiteral("Pendente");
    if (situacao == u"V") return QStringLiteral("Vistado");
    if (situacao == u"A") return QStringLiteral("Aprovado");
    if (situacao == u"R") return QStringLiteral("Não Aprovado");
    return {};
}

} // namespace tulva::payables::titles
