// The save's checks and item rules as functions (GravacaoImportacao.h).
#include "entry_notes/xml_import/GravacaoImportacao.h"

#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QLocale>

#include <map>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

QDate data(const QString& texto) { return QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s); }

double numeroOuErro(const QString& texto)
{
    if (const auto v = platform::parseDecimal(texto)) return *v;
    throw platform::Error(u"'%1' não é um valor numérico válido"_s.arg(texto));
}

QString tres(const QString& codigo) { return codigo.rightJustified(3, u'0'); }

double num(const QVariantMap& r, const char* campo) { return platform::valueOrZero(r.value(QString::fromLatin1(campo))); }
QString txt(const QVariantMap& r, const char* campo) { return r.value(QString::fromLatin1(campo)).toString(); }

} // namespace

bool marcaAgrupar(const QString& texto)
{
    return !texto.isEmpty() && QStringView(u"TtYy").contains(texto.front());
}

QString soDigitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

std::optional<RecusaGravacao> recusaAntesDaGravacao(const ChecagemAntesGravacao& c, const QString& p)
{
    const QString nr = c.prefixo ? p + u" - Operação não realizada! "_s : u"Operação não realizada! "_s;
    if (c.dataEntrada.trimmed().isEmpty())
        return RecusaGravacao{nr + u"Data Entrada deve ser informada"_s + (c.pontoDataEntrada ? u"."_s : QString()), u"edt_Data"_s};
    if (data(c.dataEntrada) > c.hoje)
        return RecusaGravacao{nr + u"Data Entrada não pode ser superior a data atual."_s, u"edt_Data"_s};
    if (c.dataEmissao.trimmed().isEmpty() || !data(c.dataEmissao).isValid() || data(c.dataEmissao) > c.hoje)
        return RecusaGravacao{nr + u"Data Emissão não pode ser superior a data atual ou Data Emissão não informada."_s, u"edt_DataEmi"_s};
    if (c.categoria == 0) return RecusaGravacao{nr + u"Categoria de Entrada deve ser informada."_s, u"edt_CategoriaEntrada"_s};
    if (c.ordemCompraVisivel && c.ordensCompra == 0 && c.categoriaExigeOrdemCompra && c.categoriaExigeOrdemCompra())
        return RecusaGravacao{nr + u"Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."_s, {}};
    if (c.contratoDespesa == 1) {
        // A number that names no contract of the supplier with a pending value is refused like none.
        const int contrato = platform::parseInt(c.contrato).value_or(0);
        if (contrato == 0 || !c.contratoDoFornecedor || !c.contratoDoFornecedor(contrato))
            return RecusaGravacao{nr + u"Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório."_s, {}};
        const QDate vencimento = data(c.vencimentoParcela);
        if (!(vencimento.isValid() && vencimento >= data(c.dataEntrada)))
            return RecusaGravacao{nr + u"A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s, {}};
    }
    if (c.ordemCompraAnimais == 1 && c.ordensAnimais == 0)
        return RecusaGravacao{nr + u"Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é Obrigatório."_s, {}};
    if (c.solicitaBoletim == 1 && c.boletins == 0)
        return RecusaGravacao{nr + u"Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório."_s, {}};
    return std::nullopt;
}

std::optional<QString> campoParaFaltando(const std::vector<LinhaConferencia>& linhas, bool remessaObrigatoria, const QString& p,
                                         const std::function<void(int)>& cfop)
{
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaConferencia& l = linhas[size_t(i)];
        if (!l.agrupar) {
            if (l.produto.isEmpty()) return p + u" - Existe campo Para do produto que deve ser informado."_s;
            if (l.cfop.isEmpty()) return p + u" - Existe campo Para do CFOP que deve ser informado."_s;
            if (l.icms.isEmpty()) return p + u" - Existe campo Para do ICMS que deve ser informado."_s;
            if (l.ipi.isEmpty()) return p + u" - Existe campo Para do IPI que deve ser informado."_s;
            if (l.cofins.isEmpty()) return p + u" - Existe campo Para do Pis/Cofins que deve ser informado."_s;
            if (cfop) cfop(i);
        }
        if (l.notaSaida.isEmpty() && remessaObrigatoria) return p + u" - Existe campo Nota Remessa que deve ser informado."_s;
    }
    return std::nullopt;
}

std::optional<QString> campoParaFaltandoPorColuna(const std::vector<LinhaConferencia>& linhas)
{
    const struct {
        QString LinhaConferencia::*campo;
        const char16_t* texto;
    } colunas[] = {{&LinhaConferencia::produto, u"Existe campo Para do produto que deve ser informado."},
                   {&LinhaConferencia::cfop, u"Existe campo Para do CFOP que deve ser informado."},
                   {&LinhaConferencia::icms, u"Existe campo Para do ICMS que deve ser informado."},
                   {&LinhaConferencia::ipi, u"Existe campo Para do IPI que deve ser informado."},
                   {&LinhaConferencia::cofins, u"Existe campo Para do Pis/Cofins que deve ser informado."}};
    for (const auto& c : colunas)
        for (const LinhaConferencia& l : linhas)
            if ((l.*c.campo).isEmpty()) return QString::fromUtf16(c.texto);
    return std::nullopt;
}

bool titulosConferemComTotal(const QStringList& valores, const QString& valorTotal, int casas)
{
    double soma = 0;
    for (const QString& v : valores) soma += numeroOuErro(v);
    return frame::ArredondaDecimais(casas, soma) == frame::ArredondaDecimais(casas, numeroOuErro(valorTotal));
}

double valorDocumento(const QString& texto) { return texto.isEmpty() ? 0 : numeroOuErro(texto); }
double valorDocumentoObrigatorio(const QString& texto) { return numeroOuErro(texto); }

QString textoItemSemQuantidade()
{
    return u"Atenção! Existem itens sem quantidade informada!\r\n"
           "Para gravar o item é necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!"_s;
}

std::vector<QVariantMap> mesclaItens(const std::vector<QVariantMap>& linhas, const OpcoesMescla& o)
{
    std::vector<QVariantMap> saida;
    size_t i = 0;
    const char* const taxas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
    const char* const somas[] = {"BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
                                 "BaseCalculoPIS", "BaseCalculoCofins", "DescontoItem", "DespesasAcessorias", "ValorFrete",
                                 "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "ValorPIS", "ValorCofins"};
    while (i < linhas.size()) {
        const QVariantMap& primeira = linhas[i];
        const double material = num(primeira, "ProdutoPara");
        const QString remessa = o.grupoPorRemessa ? txt(primeira, "SequencialNotaSaida") : QString();
        const auto agrupa = [&o](const QVariantMap& r) { return o.agrupamento && marcaAgrupar(txt(r, "AgruparMaterial")); };
        const bool semQuantidade = num(primeira, "QuantidadeConvertida") == 0 && !agrupa(primeira);
        if ((o.verificaQuantidade && semQuantidade) || (o.quantidadeVaziaSempre && txt(primeira, "QuantidadeConvertida").isEmpty()))
            throw ItemSemQuantidade(textoItemSemQuantidade());
        QVariantMap m;
        for (const char* c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            m.insert(QString::fromLatin1(c), primeira.value(QString::fromLatin1(c)));
        if (o.impostoAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                m.insert(QString::fromLatin1(c), primeira.value(QString::fromLatin1(c)));
        if (o.notaRemessa) m.insert(u"SequencialNotaSaida"_s, primeira.value(u"SequencialNotaSaida"_s));
        if (o.cte)
            for (const char* c : taxas) m.insert(QString::fromLatin1(c), primeira.value(QString::fromLatin1(c)));
        std::map<QString, double> soma;
        double valor = 0, qtde = 0, convertida = 0;
        QVariantMap ultima;
        for (; i < linhas.size() && num(linhas[i], "ProdutoPara") == material
               && (o.grupoPorRemessa ? txt(linhas[i], "SequencialNotaSaida") : QString()) == remessa;
             ++i) {
            const QVariantMap& r = linhas[i];
            ultima = r;
            valor += num(r, "ProdutoValor");
            if (agrupa(r)) {
                // A grouping row gives the item's quantity: it replaces what the other rows added.
                qtde = num(r, "ProdutoQtde");
                convertida = num(r, "QuantidadeConvertida");
                if (num(r, "CodigoAlmoxarifado") > 0) m[u"CodigoAlmoxarifado"_s] = r.value(u"CodigoAlmoxarifado"_s);
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!txt(r, c).isEmpty()) m[QString::fromLatin1(c)] = r.value(QString::fromLatin1(c));
            } else {
                qtde += num(r, "ProdutoQtde");
                convertida += num(r, "QuantidadeConvertida");
                for (const char* c : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "CfopPara", "IcmsPara",
                                      "CofinsPara", "IpiPara"})
                    m[QString::fromLatin1(c)] = r.value(QString::fromLatin1(c));
            }
            for (const char* c : somas) soma[QString::fromLatin1(c)] += num(r, c);
        }
        m[u"ProdutoValor"_s] = valor;
        m[u"ProdutoQtde"_s] = qtde;
        m[u"QuantidadeConvertida"_s] = convertida;
        m[u"ProdutoUnitario"_s] = qtde > 0 ? valor / qtde : 0.0;
        if (!o.cte)
            for (const char* c : taxas) m[QString::fromLatin1(c)] = ultima.value(QString::fromLatin1(c));
        m[u"ReducaoIcms"_s] = ultima.value(u"ReducaoIcms"_s);
        // The withheld-ST rates are the last row's (a rate summed over items means nothing).
        m[u"ALIQUOTA_ICMS_ST_RETIDO"_s] = ultima.value(u"ALIQUOTA_ICMS_ST_RETIDO"_s);
        m[u"ALIQUOTA_RED_ICMS_ST_RETIDO"_s] = ultima.value(u"ALIQUOTA_RED_ICMS_ST_RETIDO"_s);
        for (const auto& [campo, v] : soma) m[campo] = v;
        if (o.impostosCalculados)
            for (const auto& [valorCampo, taxa, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                                          std::tuple{"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}})
                if (num(m, valorCampo) == 0 && num(m, taxa) > 0) m[QString::fromLatin1(valorCampo)] = num(m, taxa) * num(m, base) / 100;
        if (!o.impostosCalculados) {
            // The older forms read no withheld ST: none of its fields is merged.
            for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
                                  "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
                m.remove(QString::fromLatin1(c));
        }
        else if (o.impostoAutomatico) m[u"FORMATO_ICMS_ST_RETIDO"_s] = ultima.value(u"FORMATO_ICMS_ST_RETIDO"_s);
        else m[u"FORMATO_ICMS_ST_RETIDO"_s] = num(m, "ValorIcmsST") > 0 ? QVariant(1) : QVariant();
        saida.push_back(m);
    }
    return saida;
}

std::vector<Mapeamento> mapeamentosDaLinha(bool agrupar, const QString& cfopDe, const QString& cfopPara, const QString& icmsDe,
                                           const QString& icmsPara, const QString& ipiDe, const QString& ipiPara,
                                           const QString& cofinsDe, const QString& cofinsPara)
{
    if (agrupar) return {};
    std::vector<Mapeamento> m{{Mapeamento::Tabela::Cfop, cfopDe, cfopPara},
                              {Mapeamento::Tabela::Icms, icmsDe.isEmpty() ? u"000"_s : icmsDe, icmsPara},
                              {Mapeamento::Tabela::Ipi, ipiDe.isEmpty() ? u"049"_s : tres(ipiDe), tres(ipiPara)}};
    if (!cofinsDe.isEmpty()) m.push_back({Mapeamento::Tabela::PisCofins, cofinsDe, cofinsPara});
    return m;
}

} // namespace tulva::entry_notes::xml_import
