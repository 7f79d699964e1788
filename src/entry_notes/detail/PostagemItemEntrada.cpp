// The item post's checks as one ordered table of steps, the detail's own item checks, the stock
// room's check and the item's cost distribution check.
#include "entry_notes/detail/PostagemItemEntrada.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

namespace {

using frame::Recusa;

// Runs one item row through a fixed table of steps, each of which completes the row or stops the
// run with a refusal. ExecutaPostagemItem works on its own copy of the row and hands every step
// the same three things: that row, the reads and routines supplied by the item window, and the
// result being built. The order matters, since later steps use what earlier ones left: step 12
// settles the ICMS ST and CIAP base values that steps 14 and 20 read, and step 13 sets the weight
// break that step 16 tests. ValidaAlmoxarifado and the cost distribution functions decide from
// their arguments alone, without touching the row.
const QString kFormatoRateio = QStringLiteral("##,###,###,##0.00");

double num(const QVariantMap& m, const char* campo) { return platform::valueOrZero(m.value(QLatin1String(campo))); }
bool nulo(const QVariantMap& m, const char* campo)
{
    // A missing key and a null value both count as null, but a stored 0 does not, which is why
    // vazioOuZero adds its own test.
    const QVariant v = m.value(QLatin1String(campo));
    return !v.isValid() || v.isNull();
}
// Null or 0, as the checks of a typed amount read it.
bool vazioOuZero(const QVariantMap& m, const char* campo) { return nulo(m, campo) || num(m, campo) == 0; }
QString texto(const QVariantMap& m, const char* campo) { return m.value(QLatin1String(campo)).toString(); }
void poe(QVariantMap& m, const char* campo, const QVariant& v) { m.insert(QLatin1String(campo), v); }

// A number as the general float format writes it, with the decimal comma.
QString geral(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

Recusa erro(const QString& t, const char* campo = "", const char* aba = "")
{
    // Recusa takes the page before the control, the reverse of this function's own parameters, so
    // the two must not be swapped here.
    return Recusa{t, QString::fromLatin1(aba), QString::fromLatin1(campo), QMessageBox::Critical, {}};
}
// Only the icon differs from erro: a step that hands this to recusa stops the table just the same.
Recusa aviso(const QString& t, const char* campo = "", const char* aba = "")
{
    return Recusa{t, QString::fromLatin1(aba), QString::fromLatin1(campo), QMessageBox::Warning, {}};
}

// Gives the step its return value: true to go on, false to stop. What counts is that a refusal is
// present, not that it has text, so a blank Recusa{} stops the table too.
bool recusa(ResultadoPostagem& r, std::optional<Recusa> x)
{
    if (!x) return true;
    r.recusa = std::move(*x);
    return false;
}
// The test for an unset check comes first because calling an empty std::function throws; an unset
// check therefore counts as accepted.
bool checa(const LeiturasPostagem::Checagem& c, PostagemItem& p, ResultadoPostagem& r)
{
    return c ? recusa(r, c(p)) : true;
}

// 1. A change of the selection mark alone, a bulk marking, or a row without material: no check.
bool Selecao(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    const QVariant sel = p.item.value(u"SELECIONADO"_s);
    // The marks are compared as text, so a mark of 1 on a row read without one ("1" against "") is
    // a change. A mark that is null now is never taken as a change.
    const bool marcaMudou = sel.isValid() && !sel.isNull() && sel.toString() != p.antigo.value(u"SELECIONADO"_s).toString();
    if (marcaMudou || p.vSelecao || nulo(p.item, "CODIGO_MATERIAL")) {
        // Stopping without setting r.recusa is what tells a skip from a refusal in
        // ExecutaPostagemItem, which then neither names a step nor throws.
        r.pulado = true;
        return false;
    }
    return true;
}

// 2. A category that moves stock needs a stock quantity, but for complement and ICMS-transfer notes.
bool QuantidadeEstoque(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // Any one of the three flags is enough to demand a quantity. With Estoque at 1 a quantity of 0
    // is refused; with all three at 0 it passes. Either of the two note kinds in the category
    // lifts the demand altogether.
    if (num(p.item, "QUANTIDADE_UND") <= 0 && (p.Estoque != 0 || p.obriga_ordem_compra != 0 || p.contrato_despesa != 0)
        && l.categoria.NOTA_COMPLEMENTO == 0 && l.categoria.NOTA_TRANSFERENCIA_ICMS == 0)
        return recusa(r, erro(u"Quantidade de estoque deve ser maior que ZERO!\nVerifique a quantidade de compra ou o "
                              u"fator de conversão(Cadastro do Material) da unidade de medida informada!"_s,
                              "DBEdit13"));
    return true;
}

// 3. A Brazilian note's CFOP, deferral, credit base and type, situations and person-type rule.
bool NotaBrasileira(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // A note of another country leaves here, so neither the 0 to 100 range of the deferral nor any
    // of the tax checks below applies to it.
    if (num(p.nota, "CODIGO_PAIS") != 55) return true;
    // Only the CFOP check is spared during a Multi CT-e import. The checks below still run then,
    // and a refusal from one of them ends as an exception.
    if (!p.importandoMultiCTe && !checa(l.cfopEntrada, p, r)) return false;
    // Shared by both deferral refusals, which differ from those of erro in carrying a window
    // title. The limits themselves are accepted: 0 and 100 pass, 100.5 and -1 do not.
    Recusa diferido{{}, {}, {}, QMessageBox::Critical, u"Atenção"_s};
    if (num(p.item, "ICMS_DIFERIDO") > 100) {
        diferido.texto = u"Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"_s;
        return recusa(r, diferido);
    }
    if (num(p.item, "ICMS_DIFERIDO") < 0) {
        diferido.texto =
            u"Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"_s;
        return recusa(r, diferido);
    }
    // The first check that refuses ends the loop, so the user gets one message at a time, in this
    // order. Pointers are used so that the std::function objects are not copied into the list.
    for (const auto* c : {&l.baseCredito, &l.tipoCredito, &l.situacaoIcms, &l.situacaoIpi, &l.situacaoPisCofins,
                          &l.pessoaFisica})
        if (!checa(*c, p, r)) return false;
    return true;
}

// 4. The CIAP instalments against the asset.
bool ParcelasCiap(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // Has to come before step 5: once the asset has been written, refusing the instalments would
    // be too late to prevent it.
    return checa(l.parcelasCiap, p, r);
}

// 5. The item's fixed asset brought up to date (edit) or made (insert): the unit's first write.
bool BemPatrimonio(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem&)
{
    // Later steps can still refuse after this call, and nothing in the table takes its effect
    // back.
    if (l.bemPatrimonio) l.bemPatrimonio(p);
    return true;
}

// 6. The clearance state of an import cannot be "EX".
bool UfDesembaraco(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    // A state that was not filled in reads as empty text and passes.
    if (texto(p.item, "UF_DESEMBARACO") == u"EX"_s)
        return recusa(r, aviso(u"UF do desembaraço deve ser diferente de EX!"_s, "DBEdit66", "TS_Importacao"));
    return true;
}

// 7. The unit value, then the situations' run with every update flag off.
bool ValorUnitario(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem&)
{
    // Comes before step 11, so that the sign test there sees the unit value as this routine leaves
    // it.
    if (l.valorUnitario) l.valorUnitario(p);
    if (l.verificaSituacao) l.verificaSituacao(p);
    return true;
}

// 8. The cost distribution, when the category or the direct application asks for it; the check
// has told the user already.
bool RateioCusto(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // The check is asked only when one of the two settings is 1. The blank Recusa{} stops the
    // table without giving the caller a second message to show.
    if ((l.categoria.OBJETO_CUSTO_ITEM_NOTA_ENTRADA == 1 || num(p.item, "APLICACAO_DIRETA") == 1) && l.rateioItem
        && !l.rateioItem(p))
        return recusa(r, Recusa{});
    return true;
}

// 9. The aggregate asset's description and key.
bool BemAgregado(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem&)
{
    // Without a code both companions are cleared, so the row does not keep the description and key
    // of an asset chosen earlier.
    if (nulo(p.item, "CODIGO_AGREGADO")) {
        poe(p.item, "DESC_AGREGADO", QString());
        poe(p.item, "ID_AGREGADO", QVariant());
    } else if (l.bemAgregado) {
        // When the lookup finds nothing, the description and key stay as they were.
        if (auto bem = l.bemAgregado(p.item.value(u"CODIGO_AGREGADO"_s))) {
            poe(p.item, "DESC_AGREGADO", bem->first);
            poe(p.item, "ID_AGREGADO", bem->second);
        }
    }
    return true;
}

// 10. An import category's import data.
bool DadosImportacao(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    return l.categoria.IMPORTACAO == 1 ? checa(l.dadosImportacao, p, r) : true;
}

// 11. The unit cost cannot be negative.
bool CustoNegativo(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    if (num(p.item, "VALOR_UNITARIO") < 0)
        return recusa(r, aviso(u"O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de "
                               u"desconto do item não está maior que o Total de Produtos/Serviços!"_s));
    return true;
}

// 12. The detail's own item checks.
bool ChecagemDetalhe(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // The result is passed along as well because those checks also set the lot and asset code
    // flags in it, apart from the refusal they return.
    return recusa(r, BeforePostItemEntrada(p, l, r));
}

// 13. An item of a bulletin note must be among the bulletin's; its reason's weight break is kept.
bool BoletimOcorrencia(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // Cleared first so that an item without a bulletin reaches step 16 with no weight break to
    // excuse it.
    r.quebraPeso = 0;
    if (p.solicita_boletim_ocorrencia != 1) return true;
    // No value means the material is not in the bulletin, which is refused, while 0 means it is
    // there and its reason does not break weight. An unset read counts as no value.
    const std::optional<int> quebra = l.quebraPesoBoletim ? l.quebraPesoBoletim() : std::nullopt;
    if (!quebra) return recusa(r, erro(u"O Material deverá pertencer ao Boletim de Ocorrência selecionado! "_s));
    r.quebraPeso = *quebra;
    return true;
}

// 14. The CIAP original value by the asset operation.
bool ValorCiap(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    // An item that generates no CIAP carries no original value, whatever was typed.
    if (num(p.item, "GERAR_CIAP_BEM") != 1) {
        poe(p.item, "VALOR_ORIGINAL_CIAP_BEM", 0);
        return true;
    }
    if (p.controle_patrimonial != 1) return true;
    const QString op = p.vOperacaoControlePatrimonial;
    // For these two operations the original value is simply the base value, replacing what was
    // typed. For "T" the typed value is kept and checked, and for any other text it is left alone.
    if (op == u"A"_s || op == u"R"_s) {
        poe(p.item, "VALOR_ORIGINAL_CIAP_BEM", p.item.value(u"VALOR_BASE_CIAP_BEM"_s));
    } else if (op == u"T"_s) {
        if (num(p.item, "VALOR_ORIGINAL_CIAP_BEM") == 0)
            return recusa(r, erro(u"Por Favor Informe o Valor Original do CIAP!"_s));
        // With 36 instalments and a base of 1000, an original of 1000 is refused and 1200 passes.
        // From 48 instalments on the two are not compared.
        if (num(p.item, "NUMERO_PARCELA_CIAP_BEM") < 48
            && num(p.item, "VALOR_BASE_CIAP_BEM") >= num(p.item, "VALOR_ORIGINAL_CIAP_BEM")) {
            // VALOR_ORIGINAL_CIAP_BEM is cleared before the refusal, and stays cleared in the form.
            poe(p.item, "VALOR_ORIGINAL_CIAP_BEM", 0);
            // ResultadoPostagem::item is meant to be read only when there is no refusal, so the
            // zero travels separately in naRecusa.
            poe(r.naRecusa, "VALOR_ORIGINAL_CIAP_BEM", 0);
            return recusa(r, erro(u"O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a "
                                  u"Quantidade de Parcelas é menor que 48. Por Favor Verifique!"_s));
        }
    }
    return true;
}

// 15. The book observation needs the supplier note's ICMS fields.
bool ObservacaoLivros(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    if (num(p.item, "IMPRIME_OBS_LIVROS") != 1) return true;
    // Only null is refused, so a typed 0 satisfies the check. The same message serves whichever
    // field is missing.
    for (const char* c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                          "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
        if (nulo(p.item, c))
            return recusa(r, erro(u"Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os "
                                  u"campos referente ao ICMS da nota do fornecedor!"_s));
    return true;
}

// 16. Boxes or pieces, unless the bulletin's reason breaks weight; with the auxiliary stock
// quantity only for a bulletin whose order item ships loose ('L').
bool QuantidadeCaixas(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // The weight break comes from step 13, so this step must stay after it.
    if (r.quebraPeso != 0 || p.utilizaQuantidadeCaixa != 1) return true;
    // While the auxiliary quantity is not in use the rule applies at once and the bulletin is not
    // read. When it is in use, only a bulletin shipped 'L' keeps the rule; otherwise 0 boxes pass.
    const bool aplica = p.vInformarQtdeAuxMovEstoque != 1 || (l.boletimComEmbarqueL && l.boletimComEmbarqueL());
    if (!aplica || num(p.item, "QUANTIDADE_CAIXA") > 0) return true;
    // A weight break has already left this step above, so a bulletin item that gets here has a
    // reason without one, as the message says.
    if (p.solicita_boletim_ocorrencia == 1)
        return recusa(r, erro(u"Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da "
                              u"Devolução informado neste Item do B.O. não estiver configurado como Quebra de Peso! "_s));
    return recusa(r, erro(u"A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"_s));
}

// 17. The stock room must suit the company and material.
bool Almoxarifado(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    // An unset read becomes a missing row, which ValidaAlmoxarifado refuses. The name is written
    // to the row only once the stock room has been accepted.
    const ResultadoAlmoxarifado a =
        ValidaAlmoxarifado(l.almoxarifado ? l.almoxarifado() : std::nullopt, num(p.item, "CODIGO_ALMOXARIFADO"),
                           num(p.nota, "CODIGO_EMPRESA"), num(p.item, "CODIGO_MATERIAL"));
    if (a.recusa) return recusa(r, a.recusa);
    poe(p.item, "NOME_ALMOXARIFADO", a.nome);
    return true;
}

// 18. An import on behalf of or to order names its intermediary.
bool Intermediador(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    // Index 0, like any value other than 1 and 2, needs no intermediary.
    if ((p.tipoIntermediador == 1 || p.tipoIntermediador == 2) && nulo(p.item, "IMPORT_ID_ENTIDADE_INTER"))
        return recusa(r, aviso(u"Campo Intermediador não informado.(Aba Importação / Intermediador) \nPor favor, "
                               u"verifique!"_s,
                               "DBIntermediador"));
    return true;
}

// 19. The remittance note, demanded by the category that records returns by remittance.
bool NotaRemessa(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    if (p.vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (num(p.item, "SEQUENCIAL_NOTA_SAIDA") == 0)
            return recusa(r, erro(u"Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
                                  u"apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
                                  u"preenchimento da Nota Remessa!"_s,
                                  "edtNotaRemessa"));
    } else {
        // A category that does not record returns this way never keeps a link to a remittance
        // note, even one already in the row.
        poe(p.item, "SEQUENCIAL_NOTA_SAIDA", QVariant());
    }
    return true;
}

// 20. The DIEF operation follows a changed CFOP unless it was changed by hand too.
bool OperacaoDief(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem&)
{
    // Null is read as "0" so that going from an empty CFOP to 0, or back, is not a change. On a
    // new row the old values are empty, so any other CFOP counts as changed.
    auto seNulo = [](const QVariantMap& m, const char* c) { return nulo(m, c) ? QString(u"0"_s) : texto(m, c); };
    const bool cfopMudou = seNulo(p.antigo, "CODIGO_NATUREZA_OPERACAO") != seNulo(p.item, "CODIGO_NATUREZA_OPERACAO");
    const bool dief = texto(p.antigo, "OPERACAO_ST_DIEF") != texto(p.item, "OPERACAO_ST_DIEF");
    // An operation that differs from the one read is taken as the user's choice and kept.
    // Otherwise it is worked out from both ST values together, as step 12 left them: 30 of ST and
    // 12 retained are passed as 42.
    if (cfopMudou && !dief && l.operacaoStDief)
        poe(p.item, "OPERACAO_ST_DIEF",
            l.operacaoStDief(num(p.item, "VALOR_ICMS_ST") + num(p.item, "VALOR_ICMS_ST_RETIDO"),
                             p.item.value(u"CODIGO_NATUREZA_OPERACAO"_s)));
    return true;
}

// 21. The ICMS situation must exist; one that reduces the base needs the reduction.
bool SituacaoIcms(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    if (nulo(p.item, "CODIGO_SITUACAO_TRIBUTARIA")) return true;
    // Two kinds of nothing are kept apart: an unset read gives 0, which needs no reduction, while
    // a read that returns no value means the situation does not exist and is refused.
    const std::optional<int> tipo =
        l.tipoReducaoIcms ? l.tipoReducaoIcms(p.item.value(u"CODIGO_SITUACAO_TRIBUTARIA"_s)) : std::optional<int>(0);
    if (!tipo) return recusa(r, erro(u"Código Situação Tributária ICMS inválido!"_s));
    if (*tipo > 0 && num(p.item, "REDUCAO_ICMS") == 0)
        return recusa(r, erro(u"Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário "
                              u"informar a Aliquota de Redução."_s,
                              "DBEdit16"));
    return true;
}

// 22. The double-base DIFAL needs the internal rate.
bool DifalBaseDupla(PostagemItem& p, const LeiturasPostagem&, ResultadoPostagem& r)
{
    // A differential of 6 with an internal rate of 0 or null is refused; with a differential of 0
    // the internal rate is not looked at.
    if (texto(p.nota, "FORMA_CALCULO_DIFAL") == u"D"_s && num(p.item, "DIFERENCIAL_ALIQUOTA") > 0
        && (nulo(p.item, "ALIQUOTA_ICMS_INTERNO") || num(p.item, "ALIQUOTA_ICMS_INTERNO") <= 0))
        return recusa(r, erro(u"Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
                              u"referente ao Diferencial de Alíquota."_s,
                              "DBEdit37"));
    return true;
}

// The names are what ResultadoPostagem::passo reports for a refusal. The size is repeated in the
// header and in PassosPostagemItem, and all must change together when a step is added. If an entry
// is dropped without lowering the size, the last one holds a null function pointer, which the loop
// would call.
const std::array<PassoPostagem, 22> kPassos = {{
    {"Selecao", Selecao},
    {"QuantidadeEstoque", QuantidadeEstoque},
    {"NotaBrasileira", NotaBrasileira},
    {"ParcelasCiap", ParcelasCiap},
    {"BemPatrimonio", BemPatrimonio},
    {"UfDesembaraco", UfDesembaraco},
    {"ValorUnitario", ValorUnitario},
    {"RateioCusto", RateioCusto},
    {"BemAgregado", BemAgregado},
    {"DadosImportacao", DadosImportacao},
    {"CustoNegativo", CustoNegativo},
    {"BeforePostItemEntrada", ChecagemDetalhe},
    {"BoletimOcorrencia", BoletimOcorrencia},
    {"ValorCiap", ValorCiap},
    {"ObservacaoLivros", ObservacaoLivros},
    {"QuantidadeCaixas", QuantidadeCaixas},
    {"Almoxarifado", Almoxarifado},
    {"Intermediador", Intermediador},
    {"NotaRemessa", NotaRemessa},
    {"OperacaoDief", OperacaoDief},
    {"SituacaoIcms", SituacaoIcms},
    {"DifalBaseDupla", DifalBaseDupla},
}};

} // namespace

const std::array<PassoPostagem, 22>& PassosPostagemItem() { return kPassos; }

// The row is taken by value, so the caller's own stays as it was until it reads the result's item.
ResultadoPostagem ExecutaPostagemItem(PostagemItem p, const LeiturasPostagem& l)
{
    ResultadoPostagem r;
    for (const PassoPostagem& passo : kPassos) {
        if (passo.executa(p, l, r)) continue;
        // A stop without a refusal is the skip of step 1 and returns normally, even during a Multi
        // CT-e import.
        if (r.recusa) {
            r.passo = QString::fromLatin1(passo.nome);
            // The exception replaces the whole result, so the caller gets neither the step's name
            // nor the values in naRecusa.
            if (p.importandoMultiCTe) throw platform::Error(QString::fromUtf8(kTextoMultiCTeInconsistente));
        }
        break;
    }
    // Reached after a stop as well, so on a refusal this row holds whatever the steps had
    // completed up to then.
    r.item = std::move(p.item);
    return r;
}

// Changes the row as it goes, so a refusal returned halfway leaves the earlier values written and
// the later ones undone.
std::optional<frame::Recusa> BeforePostItemEntrada(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r)
{
    QVariantMap& i = p.item;
    // 1. The stock quantity in the stock unit; a conversion without factor keeps the typed one.
    const double convertida = l.quantidadeConvertida
                                  ? l.quantidadeConvertida(i.value(u"CODIGO_MATERIAL"_s), i.value(u"QUANTIDADE_UND"_s),
                                                           i.value(u"UNIDADE_ENTRADA"_s))
                                  : 0;
    // A conversion that gives 120 stores 120; one that gives 0, or an unset one, stores
    // QUANTIDADE_CONVERSAO.
    poe(i, "QUANTIDADE", convertida > 0 ? QVariant(convertida) : i.value(u"QUANTIDADE_CONVERSAO"_s));
    // 2. The lots of an item being changed against its quantity.
    const QString lote = texto(i, "UTILIZA_LOTE_VALIDADE"); // "S", or 1 where the material keeps it as a number
    // A row being inserted, or added by the item window's own command, is not compared with its
    // lots.
    if ((lote == u"S"_s || lote == u"1"_s) && !p.inserindo && !p.adicionaPeloItem) {
        const double total = l.totalLote ? l.totalLote() : 0;
        if (total != num(i, "QUANTIDADE_UND")) {
            // The unattended import notes the difference and carries on with the remaining checks,
            // since a refusal here would turn into an exception.
            if (p.importandoMultiCTe) {
                r.loteDivergenteMultiCTe = true;
            } else {
                return erro(u"Quantidade da Nota divergente da Quantidade do Lote!"_s);
            }
        }
    }
    // 3. The asset's brand and model keys.
    if (!nulo(i, "CODIGO_MARCA_BEM") && l.idMarcaBem) poe(i, "ID_MARCA_BEM", l.idMarcaBem(i.value(u"CODIGO_MARCA_BEM"_s)));
    // Must follow the brand: the model is looked up with the ID_MARCA_BEM that the line above may
    // just have written.
    if (!nulo(i, "CODIGO_MODELO_BEM") && l.idModeloBem)
        poe(i, "ID_MODELO_BEM", l.idModeloBem(i.value(u"CODIGO_MODELO_BEM"_s), i.value(u"ID_MARCA_BEM"_s)));
    // 4. Asset control: the asset code open while there is none, depreciation by category.
    if (p.controle_patrimonial == 1) {
        // Set only under asset control; without it the flag keeps its initial true.
        r.bemHabilitado = nulo(i, "CODIGO_BEM");
        if (!nulo(i, "ID_CATEGORIA_BEM") && l.calcularDepreciacao)
            poe(i, "CALCULAR_DEPRECIACAO", l.calcularDepreciacao(i.value(u"ID_CATEGORIA_BEM"_s)));
        // Null reads as 0 here too, so an item with no CIAP choice loses its base value as well.
        if (num(i, "GERAR_CIAP_BEM") == 0) poe(i, "VALOR_BASE_CIAP_BEM", 0);
    }
    // 5. ICMS ST, unless the category refunds it.
    if (l.categoria.RESSARCIMENTO_ST == 0) {
        const int st = l.substituicaoTributaria ? l.substituicaoTributaria(i.value(u"CODIGO_SITUACAO_TRIBUTARIA"_s)) : 0;
        // With substitution the item's own base, rate and value must all be filled, and the
        // retained format, base and rates are then cleared. Otherwise the item's own base and
        // rates are cleared and the retained format decides what is required.
        if (st == 1) {
            if (vazioOuZero(i, "BASE_CALCULO_ICMS_ST"))
                return erro(u"Informe Base Calculo ICMS ST "_s, kCampoBaseIcmsSt, kAbaIcmsSt);
            if (vazioOuZero(i, "ALIQUOTA_ICMS_ST"))
                return erro(u"Informe Aliquota ICMS ST "_s, kCampoAliquotaIcmsSt, kAbaIcmsSt);
            if (vazioOuZero(i, "VALOR_ICMS_ST")) return erro(u"Informe Valor ICMS ST "_s, kCampoValorIcmsSt, kAbaIcmsSt);
            poe(i, "FORMATO_ICMS_ST_RETIDO", QVariant());
            poe(i, "BASE_CALCULO_ICMS_ST_RETIDO", 0);
            poe(i, "ALIQUOTA_ICMS_ST_RETIDO", 0);
            poe(i, "ALIQUOTA_RED_ICMS_ST_RETIDO", 0);
        } else {
            poe(i, "BASE_CALCULO_ICMS_ST", 0);
            poe(i, "ALIQUOTA_ICMS_ST", 0);
            poe(i, "ALIQUOTA_REDUCAO_ICMS_ST", 0);
            const int formato = nulo(i, "FORMATO_ICMS_ST_RETIDO") ? 0 : static_cast<int>(num(i, "FORMATO_ICMS_ST_RETIDO"));
            // Done before the tests below so that they see a number. Format 2 drops the ST value,
            // so 50 typed there becomes 0, while format 1 keeps its 50.
            if (formato == 2 || nulo(i, "VALOR_ICMS_ST")) poe(i, "VALOR_ICMS_ST", 0);
            // A value of 50 with no format chosen is refused here; a value of 0 with no format
            // passes all three tests.
            if (num(i, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
                return erro(u"Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é "
                            u"Obrigatório Informar o Formato!"_s,
                            kCampoFormatoIcmsSt, kAbaIcmsSt);
            if (formato == 2 && (vazioOuZero(i, "BASE_CALCULO_ICMS_ST_RETIDO") || vazioOuZero(i, "ALIQUOTA_ICMS_ST_RETIDO")))
                return erro(u"Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da "
                            u"Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"_s,
                            kCampoFormatoIcmsSt, kAbaIcmsSt);
            // Applies to both formats. Format 2 has by now also shown its retained base and rate,
            // which format 1 need not have.
            if ((formato == 1 || formato == 2) && vazioOuZero(i, "VALOR_ICMS_ST_RETIDO"))
                return erro(u"Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório "
                            u"Informar o valor de ICMS ST!"_s,
                            kCampoFormatoIcmsSt, kAbaIcmsSt);
        }
    }
    // 6. PIS and COFINS go together.
    poe(i, "SITUACAO_TRIBUTARIA_COFINS", i.value(u"SITUACAO_TRIBUTARIA_PIS"_s));
    poe(i, "ALIQUOTA_PIS", i.value(u"ALIQUOTA_PERCENTUAL_PIS"_s));
    poe(i, "ALIQUOTA_COFINS", i.value(u"ALIQUOTA_PERCENTUAL_COFINS"_s));
    // With highlighted ICMS on the note the COFINS base may differ from that of PIS, so it keeps
    // its own value; the rates above are copied either way.
    if (num(i, "VALOR_ICMS_DESTACADO_NFE") == 0) poe(i, "BASE_CALCULO_COFINS", i.value(u"BASE_CALCULO_PIS"_s));
    return std::nullopt;
}

// The decision rests on the row alone; the three numbers only fill in the messages.
ResultadoAlmoxarifado ValidaAlmoxarifado(const std::optional<AlmoxarifadoLido>& linha, double almoxarifado,
                                         double empresa, double material)
{
    // One missing row stands for two causes, the wrong company or the wrong material, so the
    // message has to name both.
    if (!linha)
        return {{},
                erro(u"ATENÇÃO: O almoxarifado "_s + geral(almoxarifado) + u" não pertence a empresa "_s + geral(empresa)
                     + u", ou não pertence ao material "_s + geral(material) + u"! Por favor, verifique! "_s)};
    if (linha->ativo == 0)
        return {{},
                erro(u"Operação não permitida! Almoxarifado "_s + geral(almoxarifado) + u" desativado para o Material "_s
                     + geral(material) + u"! Verifique o cadastro de Materiais!"_s)};
    return {linha->nome, std::nullopt};
}

double ValorEsperadoRateio(const RateioItem& r)
{
    // The discount share comes off only when the note has both discounts and a products total.
    // Value 1000, share 50, freight 30, expenses 20 and retained ST 15 give 30 + 950 + 20 + 15 =
    // 1015. An ST value of 40 on the item leaves the retained 15 out, giving 1000.
    const double base = (r.descontosNota <= 0 || r.totalProdutosMaisServicos <= 0) ? r.valorTotal
                                                                                    : r.valorTotal - r.descontoNota;
    return r.valorFrete + base + r.despesasAcessorias + (r.valorIcmsSt <= 0 ? r.valorIcmsStRetido : 0);
}

VerificacaoRateio Verifica_RateioItem(const RateioItem& r)
{
    // Both totals are compared as text with two decimals, so differences that vanish in rounding
    // do not count: 1015.001 and 1015.002 match.
    const QString rateado = platform::formatFloat(kFormatoRateio, r.totalRateado);
    auto naoConfere = [&](const QString& esperado) {
        return Recusa{u"O total do rateio custo ( "_s + rateado + u" ) não confere com o \nvalor da nota ( "_s + esperado
                          + u" ) !"_s,
                      {}, {}, QMessageBox::Warning, {}};
    };
    // Goods worth nothing should have no distribution. Rows found here bring a warning, but the
    // item is still accepted.
    if (r.valorMercadoria == 0) {
        VerificacaoRateio v;
        if (r.possuiLinhas) v.mensagem = naoConfere(u"0,00"_s);
        return v;
    }
    const QString esperado = r.valorTotal == 0 ? QString() : platform::formatFloat(kFormatoRateio, ValorEsperadoRateio(r));
    if (esperado != rateado) {
        // A mismatch blocks the item only while the XML dialog is open, and then without a
        // message. Otherwise the user is warned and the item is accepted.
        if (r.dialogoXmlAberto) return {false, std::nullopt};
        return {true, naoConfere(esperado)};
    }
    // Reached only when the values agree. The service order quantity counts only if the setting
    // demands it and the note's situation is not "F".
    if (r.quantidadeConversao == r.quantidadeOs || r.exigeOsMntAplicacaoDireta != 1 || r.situacaoNota == u"F"_s)
        return {};
    // The only outcome that both refuses the item and explains why.
    return {false, Recusa{u"A quantidade ( "_s + geral(r.quantidadeOs)
                              + u" ) da ordem de serviço na distribuição não confere com a \nquantidade do item ( "_s
                              + geral(r.quantidadeConversao) + u" ) !"_s,
                          {}, {}, QMessageBox::Critical, {}}};
}

} // namespace tulva::entry_notes::detail
