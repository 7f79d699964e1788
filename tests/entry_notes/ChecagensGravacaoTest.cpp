// The entry note's save checks as one table, without a database: each step's refusal with its
// text, kind, page and control, each completion, the questions both ways, and the complement
// chain's walk with and without a cycle.
#include "entry_notes/list/ChecagensGravacao.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using namespace tulva::entry_notes::list;
using tulva::entry_notes::EstadoDetalheGravacao;
using namespace Qt::StringLiterals;

// A note every step lets pass: a supplier's NF-e of model 55 typed in the window.
QVariantMap Linha()
{
    // The row has to agree with its own access key, which under the NF-e layout holds state 52,
    // year and month 0604, the CNPJ 33009911002506, model 55, series 012 and number 000000780. So
    // NOTA_ENTRADA is 780, SERIE is 12 and DATA_EMISSAO falls in April 2006. Changing one of these
    // alone makes the key divergent: case 10d only raises the number to 781 and gets "Número
    // inválido".
    return {{u"SEQUENCIAL_NOTA_ENTRADA"_s, 9001},  {u"CODIGO_EMPRESA"_s, 81},         {u"CODIGO_FORNECEDOR"_s, 4081},
            {u"RAZAO_SOCIAL_FORNECEDOR"_s, u"Insumos"_s}, {u"NOTA_ENTRADA"_s, 780},   {u"SERIE"_s, u"12"_s},
            {u"ESPECIE"_s, u"NFE"_s},              {u"ORIGEM"_s, u"M"_s},             {u"SITUACAO"_s, u"A"_s},
            {u"CODIGO_MODELO_DOCUMENTO"_s, u"55"_s}, {u"CHAVE_ACESSO_NFE"_s, u"52060433009911002506550120000007800267301615"_s},
            {u"UF_CLIENTE_FORNECEDOR"_s, u"GO"_s}, {u"DATA_EMISSAO"_s, QDateTime(QDate(2006, 4, 3), QTime(0, 0))},
            {u"DATA_ENTRADA"_s, QDateTime(QDate(2006, 4, 5), QTime(0, 0))}, {u"VALOR_TOTAL"_s, 10.0},
            {u"NOME_CATEGORIA"_s, u"COMPRA"_s}};
}
// The screen state that goes with the passing row; whatever is not set here keeps the struct's own
// defaults, and the cases switch on only what their step looks at.
EstadoDetalheGravacao Estado()
{
    EstadoDetalheGravacao e;
    // With the window showing, a refusal may name a control to focus and a divergent key refuses.
    // Cases that set this to false expect no focus in step 4, and in 10d a warning in place of the
    // refusal.
    e.mostrando = true;
    return e;
}
// What the checks would otherwise have to read from the database, filled so that the row from
// Linha() passes. It describes an edit, not an insert: cases that need an insert set inserindo
// themselves.
LeiturasGravacao Leituras()
{
    LeiturasGravacao l;
    l.categoriaExiste = true;
    // Counts only on insert: with 0, case 8b refuses when inserindo is set, and the row of the
    // same step in the second table passes without it.
    l.ativa = 1;
    l.categoriaPermitida = true;
    // Read apart from the fornecedor value below. Step 6 refuses on that one and step 8a on this
    // one, with different texts, so a case must change only the one it means to test.
    l.fornecedorAtivoExiste = true;
    // The `ativa` inside is optional: the step 6 cases set it to false and also reset it, and both
    // must give the same inactive text.
    l.fornecedor = {true, true};
    // Decides the road of step 10: true has the key required and compared with the row, false has
    // the key cleared from the row instead.
    l.modeloEletronico = true;
    l.estadoExiste = true;
    // Must equal the first two digits of the key in Linha(), 52; zero is refused in step 10c as a
    // state without a code.
    l.codigoOrgaoSefaz = 52;
    // Digits 7 to 20 of the key in Linha(), the issuer's CNPJ; the two have to change together.
    l.cnpjParticipante = u"33009911002506"_s;
    return l;
}

// One refusal: a change applied to the passing note and what must come back from it. The number
// that opens `nome` is the step expected to refuse.
struct Caso {
    const char* nome;
    // Edits its three arguments in place, so it must be given copies made for that case alone.
    std::function<void(QVariantMap&, EstadoDetalheGravacao&, LeiturasGravacao&)> muda;
    QString texto; // empty with recusa: the silent refusal of a declined question
    // Critical is the default because most refusals use it; rows write the kind only when it
    // differs or when a control follows it.
    QMessageBox::Icon tipo = QMessageBox::Critical;
    // Compared even when left empty, so a refusal that names a control, page or title the row does
    // not list fails the test.
    QString campo, aba, titulo;
};

// The window title expected from steps 11 and 17; the other rows expect an empty title.
const QString kAdv = u".:: Advertência ::."_s;

// Since the unchanged note passes every step, a refusal can be put down to the one change a case
// makes, and its exact text tells which step spoke. A change that also trips an earlier step would
// show that step's text and fail.
TEST(ChecagensGravacao, EachStepRefusesWithItsTextKindPageAndControl)
{
    // Limits are tested from both sides across the two tables: producer series 919 and 970 are
    // refused here, while 920 and 969 pass in the second test. The same goes for complement
    // 780/12, the note itself, against 780/13.
    const Caso casos[] = {
        {"1 api", [](auto& l, auto&, auto&) { l[u"IMPORTACAO_TELVARRO_API"_s] = 1; },
         u"Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de Manutenção Nota Entrada! "_s},
        {"2 cancelled", [](auto&, auto& d, auto&) { d.ErroChaveAcessoSefaz = u"CANCELADA"_s; },
         u"Não é permitido gravar essa Nota com a Chave de acesso 52060433009911002506550120000007800267301615 pois ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! "_s},
        {"2 denied too", [](auto&, auto& d, auto&) { d.ErroChaveAcessoSefaz = u"DENEGADA"_s; },
         u"Não é permitido gravar essa Nota com a Chave de acesso 52060433009911002506550120000007800267301615 pois ela se encontra com a situação DENEGADA, na SEFAZ! Por favor,verifique! "_s},
        {"3 series 919", [](auto& l, auto& d, auto&) { d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"919"_s; },
         u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!"_s},
        {"3 series 970", [](auto& l, auto& d, auto&) { d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"970"_s; },
         u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!"_s},
        {"4 no supplier", [](auto& l, auto&, auto&) { l.remove(u"CODIGO_FORNECEDOR"_s); },
         u"Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"_s, QMessageBox::Critical, u"DBEdit1"_s},
        {"4 no customer, import: no focus",
         [](auto&, auto& d, auto&) { d.campoParticipante = u"CODIGO_CLIENTE"_s; d.rotuloParticipante = u"Cliente"_s; d.mostrando = false; },
         u"Informe o Cliente para prosseguir com o cadastro da Nota de Entrada"_s},
        {"5 duplicate declined", [](auto&, auto&, auto& r) { r.duplicatas = 1; }, {}},
        {"6 inactive supplier", [](auto&, auto&, auto& r) { r.fornecedor.ativa = false; },
         u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"6 supplier without entity", [](auto&, auto&, auto& r) { r.fornecedor.ativa.reset(); },
         u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"6 inactive customer", [](auto&, auto&, auto& r) { r.cliente = {true, false}; },
         u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"6 inactive carrier", [](auto&, auto&, auto& r) { r.transportadora = {true, false}; },
         u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"6 inactive requester", [](auto&, auto&, auto& r) { r.funcionario = {true, false}; },
         u"Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"7 no model", [](auto& l, auto&, auto&) { l.remove(u"CODIGO_MODELO_DOCUMENTO"_s); },
         u"É necessário informar o Modelo do Documento na Aba Dados! "_s, QMessageBox::Critical, u"DBEdtModeloDocumento"_s, u"TabSheetItens"_s},
        {"8a no active supplier", [](auto&, auto&, auto& r) { r.fornecedorAtivoExiste = false; },
         u"Fornecedor inexistente ou inativo!"_s, QMessageBox::Critical, u"DBEdit1"_s},
        {"8b inactive category on insert", [](auto&, auto&, auto& r) { r.ativa = 0; r.inserindo = true; },
         u"Categoria informada não está ativa!"_s},
        {"10a no key", [](auto& l, auto&, auto&) { l[u"CHAVE_ACESSO_NFE"_s] = QVariant(); },
         u"Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"_s, QMessageBox::Warning, u"DBEdit_ChaveAcessoNFe"_s},
        {"10b series not numeric", [](auto& l, auto&, auto&) { l[u"SERIE"_s] = u"A"_s; },
         u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s, QMessageBox::Warning, u"DBEdit3"_s},
        {"10c no state", [](auto&, auto&, auto& r) { r.estadoExiste = false; },
         u"Estado (GO) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!"_s, QMessageBox::Warning},
        {"10c state without code", [](auto&, auto&, auto& r) { r.codigoOrgaoSefaz = 0; },
         u"É Necessário informar o Código do Orgão Sefaz para o Estado GO, Esse Código deve ser informado no Cadastro de estado!"_s, QMessageBox::Warning},
        {"10d divergent key typed", [](auto& l, auto&, auto&) { l[u"NOTA_ENTRADA"_s] = 781; },
         u"Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Número inválido\nPor Favor Corrija a Informação e Tente Novamente!"_s,
         QMessageBox::Warning, u"DBEdit_ChaveAcessoNFe"_s},
        {"11 complement of itself", [](auto& l, auto&, auto&) { l[u"NOTA_COMPLEMENTO"_s] = 780; l[u"SERIE_COMPLEMENTO"_s] = u"12"_s; },
         u"O N° da NF(780/12) não pode ser igual ao N° da NF Complementar(780/12)"_s, QMessageBox::Warning, {}, {}, kAdv},
        {"12 order issued later", [](auto&, auto&, auto& r) { r.validarEmissaoOrdemCompra = 1; r.ordemEmitidaDepois = true; },
         u"ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"_s},
        {"14 cycle of complements",
         [](auto&, auto&, auto& r) { r.origem.recusa = tulva::frame::Recusa{u"ciclo"_s, {}, {}, QMessageBox::Critical, {}}; }, u"ciclo"_s},
        {"14c stock category without reception",
         [](auto&, auto&, auto& r) { r.recepcaoExiste = true; r.atualizaEstoqueEntrada = u"S"_s; r.solicitaNumeroRecepcao = 1; },
         u"Não existe recepção para esta nota. É necessário recepcionar a mercadoria."_s},
        {"14c category without stock but a reception", [](auto&, auto&, auto& r) { r.recepcaoExiste = true; },
         u"A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\nNão é possível gravar a nota."_s},
        {"15 reception required", [](auto&, auto&, auto& r) { r.solicitaNumeroRecepcao = 1; },
         u"A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\nInforme uma Recepção!"_s},
        {"16b cost object", [](auto&, auto& d, auto& r) { d.plano_contas_unificado = 1; r.possuiObjetoCusto = 2; r.objetoCustoPermitido = false; },
         u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s},
        {"16d commitment", [](auto& l, auto& d, auto& r) { d.plano_contas_unificado = 1; l[u"CODIGO_EMPENHO"_s] = 7; r.empenhoValido = false; },
         u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "_s},
        {"17 complement return closing without origin",
         [](auto& l, auto&, auto& r) {
             // Step 17 speaks only on the move to closed: the note was "A" before and the row now
             // says "F". With "F" on both sides the second table expects no refusal. Complement
             // 55/2 differs from the note's own 780/12, so step 11 lets it through, and it is
             // quoted in the text as 55-2.
             r.notaComplemento = 1; r.devolucao = 1; r.origemComplementoExiste = false; r.situacaoAnterior = u"A"_s;
             l[u"SITUACAO"_s] = u"F"_s; l[u"NOTA_COMPLEMENTO"_s] = 55; l[u"SERIE_COMPLEMENTO"_s] = u"2"_s;
         },
         u"A categoria Informada (COMPRA) é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \nA NF informada (55-2) não existe."_s,
         QMessageBox::Warning, {}, {}, kAdv},
        {"21 animal orders", [](auto&, auto&, auto& r) { r.exigeOrdemCompraAnimais = 1; },
         u"A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"_s},
        {"22 negative total", [](auto& l, auto&, auto&) { l[u"VALOR_TOTAL"_s] = -0.01; },
         u"O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"_s,
         QMessageBox::Warning},
        {"23 unknown stamp", [](auto& l, auto&, auto& r) { r.codigoPaisEmpresa = 5860; l[u"NUMERO_TIMBRADO"_s] = u"123"_s; },
         u"Número Timbrado inválido ou não cadastrado! Por favor, verifique!"_s},
        {"24 contract instalment without due date", [](auto& l, auto& d, auto&) { d.contrato_despesa = 1; l[u"ID_CONTRATO"_s] = 3; },
         u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s},
        {"25 category permission", [](auto&, auto&, auto& r) { r.categoriaPermitida = false; },
         u"Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"_s},
        {"26a emission after reception",
         [](auto& l, auto&, auto& r) {
             // Reception on 2 April at 08:00 comes before the emission of 3 April, which is
             // refused outright. On 4 April, between the emission and the entry of 5 April, the
             // step asks instead: case 26b declines it here and accepts it in the second table.
             r.possuiRecepcaoFisica = 1; r.idRecepcaoFisica = 77; r.dataRecepcaoFisica = QDateTime(QDate(2006, 4, 2), QTime(8, 0));
         },
         u"Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data da Recepção Física das mercadorias! Recepção Física no. 77 feita na data: 02/04/2006 08:00:00! Verifique!"_s,
         QMessageBox::Warning},
        {"26b date question declined",
         [](auto&, auto&, auto& r) { r.possuiRecepcaoFisica = 1; r.idRecepcaoFisica = 77; r.dataRecepcaoFisica = QDateTime(QDate(2006, 4, 4), QTime(8, 0)); },
         {}},
        {"27 no origin town", [](auto& l, auto&, auto& r) { l[u"CODIGO_MODELO_DOCUMENTO"_s] = u"57"_s; r.modeloEletronico = false; r.inserindo = true; l[u"DESTINO_FRETE"_s] = 1; },
         u"Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!"_s},
        {"27 no destination town", [](auto& l, auto&, auto& r) { l[u"CODIGO_MODELO_DOCUMENTO"_s] = u"67"_s; r.modeloEletronico = false; r.situacaoAnterior = u"A"_s; l[u"ORIGEM_FRETE"_s] = 1; },
         u"Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!"_s},
    };
    // The unchanged note goes first, with every question answered No. A declined question ends in
    // a refusal, so passing here also shows that the base note raises none of those questions.
    const ResultadoGravacao passa = ChecaGravacao(Linha(), Estado(), Leituras(), [](const QString&, QMessageBox::Icon) { return false; });
    // Stops the test if the base note is refused, since no case below would then prove anything.
    // The streamed text is evaluated only on failure, that is, when there is a refusal to read
    // from.
    ASSERT_FALSE(passa.recusa) << passa.recusa->texto.toStdString();
    for (const Caso& c : casos) {
        // Built anew for each case, otherwise a change such as a removed CODIGO_FORNECEDOR would
        // carry over into the next ones.
        QVariantMap l = Linha();
        EstadoDetalheGravacao d = Estado();
        LeiturasGravacao r = Leituras();
        c.muda(l, d, r);
        QStringList perguntas;
        // Records each question and declines it, so the checks below can tell a refusal by text
        // from a refusal by answer.
        const ResultadoGravacao o = ChecaGravacao(l, d, r, [&](const QString& t, QMessageBox::Icon) {
            perguntas << t;
            return false;
        });
        // The lines below read through the optional, so a case that is not refused has to end the
        // test here; the cases after it do not run.
        ASSERT_TRUE(o.recusa) << c.nome;
        EXPECT_EQ(o.recusa->texto, c.texto) << c.nome;
        // A declined question refuses with no text, because the user has already seen the
        // question. Exactly one must have been asked, and the kind, control, page and title are
        // not compared for these rows.
        if (c.texto.isEmpty()) {
            EXPECT_EQ(perguntas.size(), 1) << c.nome;
            continue;
        }
        // A refusal with a text must come without any question asked on the way to it.
        EXPECT_TRUE(perguntas.isEmpty()) << c.nome;
        EXPECT_EQ(o.recusa->tipo, c.tipo) << c.nome;
        EXPECT_EQ(o.recusa->campo, c.campo) << c.nome;
        EXPECT_EQ(o.recusa->aba, c.aba) << c.nome;
        EXPECT_EQ(o.recusa->titulo, c.titulo) << c.nome;
    }
}

// The other side of the table: notes that go through, with the values the checks hand back to
// complete the row, the numbering lock, the number type and the warnings.
TEST(ChecagensGravacao, StepsThatPassOrCompleteTheRow)
{
    struct Completa {
        const char* nome;
        std::function<void(QVariantMap&, EstadoDetalheGravacao&, LeiturasGravacao&)> muda;
        // A field listed with an empty QVariant is to be cleared, which is not the same as a field
        // left out. So a non-electronic model that still holds a key expects CHAVE_ACESSO_NFE
        // here, while the cases that remove the key first expect an empty map.
        QVariantMap completa;
        bool trava = false;
        QString tipoNumero;
        // Only the number of warnings is compared, not their text. The one row expecting a warning
        // is the import with number 781 against the key's 780.
        int avisos = 0;
    };
    // The cases that change the series to 920, 969 or blank also turn modeloEletronico off,
    // because the key in Linha() carries series 012 and step 10 would otherwise compare the two.
    const Completa casos[] = {
        {"2 authorised", [](auto&, auto& d, auto&) { d.ErroChaveAcessoSefaz = u"N"_s; }, {}},
        {"2 refused but no key on a non-electronic model",
         [](auto& l, auto& d, auto& r) { d.ErroChaveAcessoSefaz = u"CANCELADA"_s; l[u"CHAVE_ACESSO_NFE"_s] = u"  "_s; r.modeloEletronico = false; },
         {{u"CHAVE_ACESSO_NFE"_s, QVariant()}}},
        {"3 series 920",
         [](auto& l, auto& d, auto& r) { d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"920"_s; r.modeloEletronico = false; l.remove(u"CHAVE_ACESSO_NFE"_s); }, {}},
        {"3 series 969",
         [](auto& l, auto& d, auto& r) { d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"969"_s; r.modeloEletronico = false; l.remove(u"CHAVE_ACESSO_NFE"_s); }, {}},
        {"3 series empty",
         [](auto& l, auto& d, auto& r) { d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"  "_s; r.modeloEletronico = false; l.remove(u"CHAVE_ACESSO_NFE"_s); }, {}},
        {"4 a note an import just wrote checks no partner",
         [](auto& l, auto& d, auto& r) { d.notaGeradaPorXML = true; l.remove(u"CODIGO_FORNECEDOR"_s); r.fornecedor = {}; }, {}},
        {"7 closed note skips the model", [](auto& l, auto& d, auto& r) { d.reabrir = true; l.remove(u"CODIGO_MODELO_DOCUMENTO"_s); r.modeloEletronico = false; l.remove(u"CHAVE_ACESSO_NFE"_s); }, {}},
        {"8a supplier's DIFAL rule", [](auto&, auto&, auto& r) { r.formaCalculoDifal = u"D"_s; }, {{u"FORMA_CALCULO_DIFAL"_s, u"D"_s}}},
        {"8b inactive category while editing", [](auto&, auto&, auto& r) { r.ativa = 0; }, {}},
        {"10 non-electronic model clears the key", [](auto&, auto&, auto& r) { r.modeloEletronico = false; }, {{u"CHAVE_ACESSO_NFE"_s, QVariant()}}},
        {"10 a locked key edit keeps the key unchecked", [](auto& l, auto& d, auto&) { d.chaveHabilitada = false; l[u"NOTA_ENTRADA"_s] = 1; }, {}},
        {"10d import keeps a divergent key, warned", [](auto& l, auto& d, auto&) { l[u"NOTA_ENTRADA"_s] = 781; d.mostrando = false; }, {}, false, {}, 1},
        {"11 complement 780/13 passes", [](auto& l, auto&, auto&) { l[u"NOTA_COMPLEMENTO"_s] = 780; l[u"SERIE_COMPLEMENTO"_s] = u"13"_s; }, {}},
        {"13 printed return note D", [](auto&, auto&, auto& r) { r.inserindo = true; r.devolucao = 1; r.imprimeNota = 1; },
         {{u"ORIGEM"_s, u"D"_s}}, false, u"DS"_s},
        {"13 typed return note M", [](auto&, auto&, auto& r) { r.inserindo = true; r.devolucao = 1; }, {{u"ORIGEM"_s, u"M"_s}}},
        {"16a the account's single object fills the note's",
         [](auto& l, auto& d, auto& r) {
             // Every step 16 case sets plano_contas_unificado. Here the account has a single cost
             // object, 9, which is filled in together with its description; case 16b uses 2 and a
             // chosen object that is not permitted, and is refused.
             d.plano_contas_unificado = 1; r.possuiObjetoCusto = 1; r.objetoCustoUnico = 9; r.descricaoObjetoCustoUnico = u"ABATE"_s;
             // An empty field rather than a missing one, so the completion has something to fill.
             l[u"CODIGO_OBJETO_CUSTO"_s] = QVariant();
         },
         {{u"CODIGO_OBJETO_CUSTO"_s, 9}, {u"DESCRICAO_OBJETO_CUSTO"_s, u"ABATE"_s}}},
        {"16c no cost centre clears the object",
         [](auto& l, auto& d, auto& r) { d.plano_contas_unificado = 1; r.possuiCentroCusto = 0; l[u"CODIGO_OBJETO_CUSTO"_s] = 5; },
         {{u"CODIGO_OBJETO_CUSTO"_s, QVariant()}}},
        {"17 already closed does not repeat",
         [](auto& l, auto&, auto& r) { r.notaComplemento = 1; r.devolucao = 1; r.origemComplementoExiste = false; r.situacaoAnterior = u"F"_s; l[u"SITUACAO"_s] = u"F"_s; },
         {}},
        {"18 production NF-e insert of origin D locks", [](auto& l, auto&, auto& r) { r.utilizaNfeProducao = true; r.inserindo = true; l[u"ORIGEM"_s] = u"D"_s; },
         {}, true},
        {"18 origin M takes no lock", [](auto&, auto&, auto& r) { r.utilizaNfeProducao = true; r.inserindo = true; }, {}},
        {"19 cancelled NF-e", [](auto&, auto&, auto& r) { r.situacaoNfe = u"C"_s; }, {{u"SITUACAO"_s, u"C"_s}}},
        {"20 printed note NE", [](auto&, auto&, auto& r) { r.inserindo = true; r.imprimeNota = 1; }, {}, false, u"NE"_s},
        {"20 producer note NEP", [](auto& l, auto& d, auto& r) { r.inserindo = true; r.imprimeNota = 1; d.vNFE_Produtor_Rural = 1; l[u"SERIE"_s] = u"920"_s; r.modeloEletronico = false; },
         {{u"CHAVE_ACESSO_NFE"_s, QVariant()}}, false, u"NEP"_s},
        {"21 saving before adding an animal order", [](auto&, auto& d, auto& r) { r.exigeOrdemCompraAnimais = 1; d.valida_ordem_compra_animais = false; }, {}},
        {"23 stamp found", [](auto& l, auto&, auto& r) { r.codigoPaisEmpresa = 5860; l[u"NUMERO_TIMBRADO"_s] = u"9"_s; r.idTimbrado = 4; r.validadeTimbrado = QDate(2030, 1, 1); },
         {{u"ID_CONTROLE_TIMBRADO"_s, 4}, {u"DATA_VALIDADE"_s, QDate(2030, 1, 1)}}},
        {"26b date question accepted",
         [](auto&, auto&, auto& r) { r.possuiRecepcaoFisica = 1; r.idRecepcaoFisica = 77; r.dataRecepcaoFisica = QDateTime(QDate(2006, 4, 4), QTime(8, 0)); },
         {{u"DATA_ENTRADA"_s, QDateTime(QDate(2006, 4, 4), QTime(8, 0))}}},
        {"27 closed note skips the towns", [](auto& l, auto&, auto& r) { l[u"CODIGO_MODELO_DOCUMENTO"_s] = u"63"_s; r.modeloEletronico = false; r.situacaoAnterior = u"F"_s; },
         {{u"CHAVE_ACESSO_NFE"_s, QVariant()}}},
    };
    for (const Completa& c : casos) {
        QVariantMap l = Linha();
        EstadoDetalheGravacao d = Estado();
        LeiturasGravacao r = Leituras();
        c.muda(l, d, r);
        // Every question is answered Yes. This matters for 26b, where accepting replaces the entry
        // date of 5 April with the reception's 4 April at 08:00.
        const ResultadoGravacao o = ChecaGravacao(l, d, r, [](const QString&, QMessageBox::Icon) { return true; });
        ASSERT_FALSE(o.recusa) << c.nome << ": " << o.recusa->texto.toStdString();
        // The whole map is compared, so a completion the case does not list fails as well as a
        // missing one.
        EXPECT_EQ(o.completa, c.completa) << c.nome;
        EXPECT_EQ(o.travaNumeracao, c.trava) << c.nome;
        EXPECT_EQ(o.tipoNumero, c.tipoNumero) << c.nome;
        EXPECT_EQ(int(o.avisos.size()), c.avisos) << c.nome;
    }
    // The duplicate question answered Yes goes on.
    LeiturasGravacao r = Leituras();
    // Two duplicates where the declined case has one: the number found must not change the
    // question or repeat it.
    r.duplicatas = 2;
    QStringList perguntas;
    const ResultadoGravacao o = ChecaGravacao(Linha(), Estado(), r, [&](const QString& t, QMessageBox::Icon) {
        perguntas << t;
        return true;
    });
    EXPECT_FALSE(o.recusa);
    // Comparing the whole list proves both the wording and that it was asked once only.
    EXPECT_EQ(perguntas, QStringList{u"Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
                                     "minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?"_s});
}

// Runs the walk over notes held in memory, with the lookup passed in as a function, so the search
// can be made to end, to loop or to go on without end.
TEST(BuscaNFOrigem, WalksToTheFirstNoteAndRefusesACycle)
{
    // Notes by key: 3 complements 2, which complements 1; 6 and 5 complement each other.
    QMap<double, RetornoNFOrigem> notas;
    // Numbers are ten times the key (key 3 is note 30), so a mix-up between
    // sequencial_nota_entrada and Nota_Entrada shows in the results. A complement of 0 means none
    // and leaves its series null.
    const auto nota = [&](double k, double numero, double complemento) {
        // Filled by position, so this line depends on the order of the members in RetornoNFOrigem.
        notas[k] = {81, k, 4081, 0, numero, u"1"_s, complemento, complemento ? u"1"_s : QString()};
    };
    nota(1, 10, 0);
    nota(2, 20, 10);
    nota(3, 30, 20);
    nota(5, 50, 60);
    nota(6, 60, 50);
    // Given a note, finds the one it complements by number, series and partner together; iterating
    // a QMap yields its values, not its keys.
    const BuscaComplemento busca = [&](const RetornoNFOrigem& n) -> std::optional<RetornoNFOrigem> {
        for (const RetornoNFOrigem& o : notas)
            if (o.Nota_Entrada == n.Nota_Complemento && o.Serie == n.Serie_Complemento && o.cod_cli_for == n.cod_cli_for) return o;
        // Finding nothing is what ends the walk normally: note 1 has complement 0, which no note
        // has as its number.
        return std::nullopt;
    };
    // From 30 to 20 to 10, where the lookup finds nothing more, so the origin is the note with key
    // 1.
    const OrigemNF cadeia = BuscaNFOrigem(notas[3], busca);
    EXPECT_FALSE(cadeia.recusa);
    EXPECT_EQ(cadeia.nota.sequencial_nota_entrada, 1);
    EXPECT_EQ(BuscaNFOrigem(notas[1], busca).nota.sequencial_nota_entrada, 1); // complements nothing: itself
    // From 50 to 60 and back to 50, a note already visited. The text lists the path as
    // number/series and ends with the repeated note.
    const OrigemNF ciclo = BuscaNFOrigem(notas[5], busca);
    ASSERT_TRUE(ciclo.recusa);
    EXPECT_EQ(ciclo.recusa->texto, u"As notas complementares formam um ciclo ou uma cadeia longa demais: 50/1 -> 60/1 -> 50/1. "
                                   "Por favor, verifique as notas de origem!"_s);
    // A chain longer than the cap ends too.
    int chamadas = 0;
    // Always finds another note, each with a new key but the same number and series, 10/1. As the
    // walk must go on up to the cap, a repeat has to be recognised by the key; comparing number
    // and series would stop it at once.
    const BuscaComplemento sem_fim = [&](const RetornoNFOrigem& n) -> std::optional<RetornoNFOrigem> {
        ++chamadas;
        RetornoNFOrigem o = n;
        // A key not seen before at each step, so only the cap on depth can end this walk.
        o.sequencial_nota_entrada = n.sequencial_nota_entrada + 1;
        return o;
    };
    // Note 1 complements nothing, yet the walk still asks the lookup, which is why it can serve as
    // the start here.
    EXPECT_TRUE(BuscaNFOrigem(notas[1], sem_fim).recusa);
    // The cap allows kProfundidadeNFOrigem lookups and the one after it brings the refusal; the
    // exact count catches a limit moved by one either way.
    EXPECT_EQ(chamadas, kProfundidadeNFOrigem + 1);
}

} // namespace
