// "Detalhes Fretes": the freight bill editor.
#include "integrations/freight/TF_Fretes_CTRC_Detalhe.h"

#include "integrations/freight/PesquisasFrete.h"
#include "integrations/freight/TF_Frete_CTRC_Nota.h"
#include "integrations/freight/TF_Fretes_CTRC.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;

namespace {

// The notes the bill carries, with what the list shows of them: whose note it is, its model, and
// its access key (of the company's own note, its NF-e's through its outgoing note; of another
// issuer's, the key typed).
const char* const kSqlNotas = R"(
    SELECT n.id_frete_ctrc_nota, n.id_frete_ctrc, n.modelo_nf, n.nota_fiscal_propria, n.sequencial_nota_saida,
           n.numero_documento, n.serie, n.data_emissao, n.chave_acesso_nfe, n.base_calculo_icms, n.valor_icms,
           n.base_calculo_icms_st, n.valor_icms_st, n.valor_produtos, n.valor_total_nf, n.codigo_natureza_operacao,
           CASE n.nota_fiscal_propria WHEN 1 THEN 'PRÓPRIA' WHEN 0 THEN 'TERCEIROS' END AS nf_propria_descricao,
           CASE n.modelo_nf WHEN '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS modelo_descricao,
           CASE WHEN n.nota_fiscal_propria = 1 THEN nf.chave_acesso ELSE n.chave_acesso_nfe END AS chave_acesso
      FROM tulva_pec.frete_ctrc_nota n
      LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
     WHERE n.id_frete_ctrc = :ID_FRETE_CTRC
     ORDER BY n.id_frete_ctrc_nota)";

// Writes the sixteen stored columns of a note. The three columns that kSqlNotas derives
// (NF_PROPRIA_DESCRICAO, MODELO_DESCRICAO, CHAVE_ACESSO) are left out because they have no place
// in the table. A new stored column has to be added here, in kSqlAlteraNota and in the select list
// of kSqlNotas, or a note loses it on the way.
const char* const kSqlInsereNota = R"(
    INSERT INTO tulva_pec.frete_ctrc_nota
      (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida, numero_documento, serie,
       data_emissao, chave_acesso_nfe, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_produtos,
       valor_total_nf, codigo_natureza_operacao)
    VALUES (:ID_FRETE_CTRC_NOTA, :ID_FRETE_CTRC, :MODELO_NF, :NOTA_FISCAL_PROPRIA, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_DOCUMENTO,
            :SERIE, :DATA_EMISSAO, :CHAVE_ACESSO_NFE, :BASE_CALCULO_ICMS, :VALOR_ICMS, :BASE_CALCULO_ICMS_ST, :VALOR_ICMS_ST,
            :VALOR_PRODUTOS, :VALOR_TOTAL_NF, :CODIGO_NATUREZA_OPERACAO))";
// The row is found by :OLD_ID_FRETE_CTRC_NOTA and the id is not in the SET list, so a change
// cannot renumber a note. ID_FRETE_CTRC is in the list, so the note's bill is written again with
// the rest and must hold the right bill at that moment.
const char* const kSqlAlteraNota = R"(
    UPDATE tulva_pec.frete_ctrc_nota
       SET id_frete_ctrc = :ID_FRETE_CTRC, modelo_nf = :MODELO_NF, nota_fiscal_propria = :NOTA_FISCAL_PROPRIA,
           sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA, numero_documento = :NUMERO_DOCUMENTO, serie = :SERIE,
           data_emissao = :DATA_EMISSAO, chave_acesso_nfe = :CHAVE_ACESSO_NFE, base_calculo_icms = :BASE_CALCULO_ICMS,
           valor_icms = :VALOR_ICMS, base_calculo_icms_st = :BASE_CALCULO_ICMS_ST, valor_icms_st = :VALOR_ICMS_ST,
           valor_produtos = :VALOR_PRODUTOS, valor_total_nf = :VALOR_TOTAL_NF,
           codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO
     WHERE id_frete_ctrc_nota = :OLD_ID_FRETE_CTRC_NOTA)";
// Deletes by the note's own id, so the bill's other notes are untouched.
const char* const kSqlExcluiNota = "DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc_nota = :OLD_ID_FRETE_CTRC_NOTA";

// The lookups: each lists its rows, and the column whose value is taken (the entities, natures
// and prices are PesquisasFrete.h's).
const char* const kSqlCidades = R"(
    SELECT c.codigo_cidade AS "Código", c.descricao AS "Cidade", c.uf AS "UF" FROM tulva_fin.cidade c ORDER BY c.descricao)";
// Lists the properties of one entity. While the bill has no entity, :ENTIDADE is null, the
// comparison matches nothing and the list comes up empty. The left joins keep a property whose
// postal code is missing or unknown; its city and state are then blank.
const char* const kSqlPropriedades = R"(
    SELECT pr.sequencial_propriedade_rural AS "Código", pr.nome AS "Propriedade", ci.descricao AS "Cidade", ci.uf AS "UF"
      FROM tulva_pec.propriedade_rural pr
      LEFT JOIN tulva_fin.cep ce ON ce.cep = pr.cep
      LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
     WHERE pr.id_entidade = :ENTIDADE
     ORDER BY pr.nome)";
// Offers the natures with operacao 'S', the same condition that cfop_existe applies in
// kSqlChecagens. The two should change together, or the lookup would offer codes that the save
// check does not find.
const char* const kSqlCFOP = R"(
    SELECT n.codigo_natureza_operacao AS "CFOP", n.nome AS "Nome"
      FROM tulva_mat.natureza_operacao n WHERE n.operacao = 'S' ORDER BY n.nome)";
// The name comes from the driver's entity through a left join, so an employee without an entity is
// still listed, with a blank name.
const char* const kSqlMotoristas = R"(
    SELECT f.codigo_funcionario AS "Código", e.nome AS "Motorista"
      FROM tulva_rh.funcionario f LEFT JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade ORDER BY e.nome)";
// The trip's plate and driver are shown beside its code because viagem_confere, at the save,
// compares both with those of the bill.
const char* const kSqlViagens = R"(
    SELECT v.id_viagem_transportadora AS "Código", v.codigo_empresa AS "Empresa", v.data AS "Data", v.placa_veiculo AS "Placa",
           v.codigo_motorista AS "Motorista"
      FROM tulva_ven.viagem_transportadora v)";
// The code is the second column here, not the first as in the other lists, so btnVeiculo takes
// column 2. ORDER BY 2 sorts by that code; moving the columns changes both the order and the value
// taken.
const char* const kSqlVeiculos = R"(
    SELECT DISTINCT substr(tulva_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) AS "Descrição",
           e.codigo_equipamento AS "Código", e.placa AS "Placa"
      FROM tulva_fro.equipamento e WHERE e.codigo_equipamento IS NOT NULL ORDER BY 2)";
// Its answer goes to SITUACAO_TRIBUTACAO_ICMS. The save check and SituacaoTributariaExit look up
// the reduction type by this same code.
const char* const kSqlSituacoes = R"(
    SELECT s.codigo AS "Código", s.descricao AS "Descrição" FROM tulva_fis.situacao_tributaria s ORDER BY s.descricao)";
// The word-search lookups of the older dialog.
const char* const kSqlTransportadoras = R"(
    SELECT t.sequencial_transportadora AS "Código", t.razao_social AS "Razão Social", t.cgc AS "CNPJ"
      FROM tulva_ven.transportadora t WHERE upper(t.razao_social) LIKE :wordsearch ORDER BY t.razao_social)";
// Searches by the state's name but answers with the UF, its first column, which is what UF_PLACA_V
// holds and UfPlacaExit checks.
const char* const kSqlEstados = R"(
    SELECT e.uf AS "UF", e.nome AS "Estado" FROM tulva_mat.estado e WHERE upper(e.nome) LIKE :wordsearch ORDER BY e.nome)";

// A party's entity as the bill shows it.
const char* const kSqlEntidade = R"(
    SELECT e.nome, e.endereco || ' ' || e.numero AS endereco, e.cidade, e.uf, e.cpf_cnpj, e.rg_inscricao, e.tipo_entidade
      FROM tulva_ven.entidade e WHERE e.id_entidade = :id)";
// A rural property: its name, its city and state through its postal code, the property's CNPJ
// (else its entity's document) and the producer's registration.
const char* const kSqlPropriedade = R"(
    SELECT pr.nome, ci.descricao AS cidade, ci.uf, coalesce(nullif(trim(pr.cnpj), ''), e.cpf_cnpj) AS cpf, pr.inscricao_produtor
      FROM tulva_pec.propriedade_rural pr
      LEFT JOIN tulva_fin.cep ce ON ce.cep = pr.cep
      LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
      LEFT JOIN tulva_ven.entidade e ON e.id_entidade = pr.id_entidade
     WHERE pr.sequencial_propriedade_rural = :id)";

// Everything the save checks read, in one statement.
const char* const kSqlChecagens = R"(
    SELECT (SELECT 'CTRC ' || f.numero_ctrc || ' da empresa ' || f.codigo_empresa || ', emitido em '
                   || to_char(f.data_emissao, 'DD/MM/YYYY')
              FROM tulva_pec.frete_ctrc f
             WHERE f.numero_ctrc = :numero AND f.id_frete_ctrc <> :id
               AND ((:da_empresa AND f.codigo_empresa = :empresa)
                    OR (NOT :da_empresa AND f.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva_ven.parametros p
                                                                  WHERE coalesce(p.controla_ctrc_empresa, 0) = 0)))
             ORDER BY f.data_emissao LIMIT 1) AS numero_em_uso,
           (SELECT coalesce(s.codigo_tipo_reducao, 0) FROM tulva_fis.situacao_tributaria s WHERE s.codigo = :situacao) AS reducao,
           EXISTS (SELECT 1 FROM tulva_mat.natureza_operacao n
                    WHERE n.codigo_natureza_operacao = trunc(CAST(:cfop AS numeric)) AND n.operacao = 'S') AS cfop_existe,
           EXISTS (SELECT 1 FROM tulva_ven.viagem_transportadora v
                    WHERE v.id_viagem_transportadora = :viagem AND v.codigo_motorista = :motorista
                      AND v.placa_veiculo = :placa) AS viagem_confere,
           (SELECT coalesce(trim(e.rntrc), '') = '' FROM tulva_fro.equipamento e WHERE e.codigo_equipamento = :veiculo LIMIT 1)
             AS rntrc_vazio,
           (SELECT coalesce(c.registro_70, 0) = 1 FROM tulva_ven.parametros p
              JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.categoria_frete_saida
             WHERE p.codigo_empresa = :empresa) AS registro_70)";

// Treats a null and a blank text alike, as a cleared box may leave either. "  " counts as missing;
// 0 does not, because its text is "0".
bool nulo(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

const QColor kInativo = QColor(0xF0, 0xF0, 0xF0);

} // namespace

// Builds the three pages, fills the fixed lists and then wires lookups, exits and buttons. The
// boxes are bound to the register's own DS_MainTable, so the editor works on the register's
// current row and not on a copy. The order matters: pesquisas_ stores pointers to boxes and
// buttons, so it can be filled only after they exist, and the event filters are installed from it.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* registro) : TF_DetailGrid2(registro), registro_(registro)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Fretes_CTRC_Detalhe"_s);
    setWindowTitle(u"Detalhes Fretes"_s);
    platform::FormBuilder ui(this, registro->MainTable->database());
    platform::DataSource* fonte = registro->DS_MainTable;
    // Binds a box to a field of the register's row. The field names repeat in the exits below as
    // plain text, so renaming a column means changing both places.
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // For fields that the exits fill and the user does not type, such as a party's name. It
    // returns the box, so that a call can also be assigned to a member, as with edtCodigo.
    const auto somenteMostra = [](platform::DBEdit* e) {
        frame::HabilitaCampo(e, false);
        e->showsDisplayText = true;
        return e;
    };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place p) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };
    // Common dress of the number boxes. The thousands separator goes with decimals: weights (3)
    // and money (2) show it, the volume count (0) does not.
    const auto numero = [](platform::TNumEdit* n, int casas) {
        n->Decimals = casas;
        n->ShowSeparator = casas > 0;
        n->setAlignment(Qt::AlignRight);
        n->setMaximumWidth(110);
        return n;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());

    // ---- "&CTRC"
    platform::Area ctrc = corpo.page(PageControl1, u"TS_CTRC"_s, u"&CTRC"_s, Arrange::Column);
    // The page's widget is kept because FormShow disables the whole page at once for a released
    // bill.
    TS_CTRC = ctrc.widget();
    platform::Area cab = ctrc.panel(u"pnlCabecalho"_s, Arrange::Row);
    // The id is never typed: FormShow takes it from the sequence for a new bill.
    edtCodigo = somenteMostra(cab.edit(u"edtCodigo"_s, campo("ID_FRETE_CTRC"), u"Código"_s));
    edtNumero = cab.edit(u"edtNumero"_s, campo("NUMERO_CTRC"), u"Número"_s);
    edtEmissao = cab.dateEdit(u"edtEmissao"_s, campo("DATA_EMISSAO"), u"Emissão"_s);
    edtRetorno = cab.dateEdit(u"edtRetorno"_s, campo("DATA_RETORNO"), u"Retorno"_s);
    edtPrevisaoEntrega = cab.dateEdit(u"edtPrevisaoEntrega"_s, campo("DATA_PREVISAO_ENTREGA"), u"Previsão Entrega"_s);
    edtSerie = cab.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s);
    cab.stretch();
    for (platform::DBEdit* e : {edtCodigo, edtNumero, edtSerie}) e->setMaximumWidth(90);
    platform::Area tipos = ctrc.panel(u"pnlTipos"_s, Arrange::Row);
    rgQuemPaga = tipos.radioGroup(u"rgQuemPaga"_s, campo("QUEMPAGA"), u"Frete"_s, {});
    // The second list holds the stored values, in step with the captions: "Outros" is stored as 3,
    // not 2. FormShow starts a new bill with 0, "Pago".
    rgQuemPaga->setItems({u"Pago"_s, u"A Pagar"_s, u"Outros"_s}, {u"0"_s, u"1"_s, u"3"_s});
    rgTipoPreco = tipos.radioGroup(u"rgTipoPreco"_s, campo("TIPO_PRECO"), u"Tipo de Frete "_s, {});
    // A new bill starts with 3, "Sebo". A valid price overwrites the choice with its own
    // tipo_frete in PrecoFreteExit, so these codes must match those of TULVA_PEC.PRECO_FRETE.
    rgTipoPreco->setItems({u"Carne"_s, u"Farinha"_s, u"Sebo"_s}, {u"1"_s, u"2"_s, u"3"_s});
    rgTipoViagem = tipos.radioGroup(u"rgTipoViagem"_s, campo("TIPO_VIAGEM"), u"Tipo Viagem"_s, {});
    rgTipoViagem->setItems({u"Ida"_s, u"Volta"_s}, {u"I"_s, u"V"_s});
    rgTipoServico = tipos.radioGroup(u"rgTipoServico"_s, campo("TIPO_SERVICO"), u"Tipo Serviço"_s, {});
    rgTipoServico->setItems({u"Normal"_s, u"Subcontratação"_s}, {u"0"_s, u"1"_s});
    tipos.stretch();

    platform::Area partes = ctrc.panel(u"pnlPartes"_s, Arrange::Grid);
    // The sender.
    platform::Area rem = partes.group(u"gbRemetente"_s, u"Remetente"_s, Arrange::Grid, at(0, 0));
    // Only the code is entered; RemetenteExit reads the entity and fills the boxes below. The same
    // division holds for the recipient and the consignee.
    edtRemetente = rem.edit(u"edtRemetente"_s, campo("ID_ENTIDADE_REMETENTE"), u"Entidade"_s, at(0, 1));
    btnRemetente = botao(rem, "btnRemetente", at(0, 2));
    somenteMostra(rem.edit(u"edtNomeRemetente"_s, campo("NOME_REMETENTE"), {}, at(0, 3, 1, 3)));
    cbPrRuralRemetente = rem.checkBox(u"cbPrRuralRemetente"_s, campo("PROPRIEDADE_RURAL_REMETENTE"), u"Pr. Rural"_s, at(1, 1));
    // Box and button are visible only while "Pr. Rural" is checked, which mostraPropriedades
    // decides from the field.
    edtPropriedadeRemetente = rem.edit(u"edtPropriedadeRemetente"_s, campo("ID_PROPRIEDADE_REMETENTE"), {}, at(1, 3));
    btnPropriedadeRemetente = botao(rem, "btnPropriedadeRemetente", at(1, 4));
    // The sender's address is always shown only. The recipient's can be typed for some entities,
    // so its boxes are members that DestinatarioExit enables or disables.
    somenteMostra(rem.edit(u"edtEnderecoRemetente"_s, campo("END_REMETENTE"), u"Endereço"_s, at(2, 1, 1, 5)));
    somenteMostra(rem.edit(u"edtCidadeRemetente"_s, campo("CID_REMETENTE"), u"Cidade"_s, at(3, 1, 1, 3)));
    somenteMostra(rem.edit(u"edtUfRemetente"_s, campo("UF_REMETENTE"), u"UF"_s, at(3, 5)));
    somenteMostra(rem.edit(u"edtCpfRemetente"_s, campo("CPF_CNPJ_REMETENTE"), u"CPF/CNPJ"_s, at(4, 1, 1, 3)));
    somenteMostra(rem.edit(u"edtRgRemetente"_s, campo("RG_INSC_REMETENTE"), u"RG/IE"_s, at(4, 5)));
    rem.stretchColumn(3);
    // The recipient.
    platform::Area des = partes.group(u"gbDestinatario"_s, u"Destinatário"_s, Arrange::Grid, at(0, 1));
    edtDestinatario = des.edit(u"edtDestinatario"_s, campo("ID_ENTIDADE_DESTINATARIO"), u"Entidade"_s, at(0, 1));
    btnDestinatario = botao(des, "btnDestinatario", at(0, 2));
    somenteMostra(des.edit(u"edtNomeDestinatario"_s, campo("NOME_DESTINATARIO"), {}, at(0, 3, 1, 3)));
    cbPrRuralDestinatario = des.checkBox(u"cbPrRuralDestinatario"_s, campo("PROPRIEDADE_RURAL_DESTINATARIO"), u"Pr. Rural"_s,
                                         at(1, 1));
    edtPropriedadeDestinatario = des.edit(u"edtPropriedadeDestinatario"_s, campo("ID_PROPRIEDADE_DESTINATARIO"), {}, at(1, 3));
    btnPropriedadeDestinatario = botao(des, "btnPropriedadeDestinatario", at(1, 4));
    // These three are enabled or disabled by DestinatarioExit, according to the type of the entity
    // found.
    edtEnderecoDestinatario = des.edit(u"edtEnderecoDestinatario"_s, campo("ENDERECO_DESTINATARIO"), u"Endereço"_s, at(2, 1, 1, 5));
    edtCidadeDestinatario = des.edit(u"edtCidadeDestinatario"_s, campo("CIDADE_DESTINATARIO"), u"Cidade"_s, at(3, 1, 1, 3));
    edtUfDestinatario = des.edit(u"edtUfDestinatario"_s, campo("UF_DESTINATARIO"), u"UF"_s, at(3, 5));
    somenteMostra(des.edit(u"edtCpfDestinatario"_s, campo("CPF_CNPJ_DESTINATARIO"), u"CPF/CNPJ"_s, at(4, 1, 1, 3)));
    somenteMostra(des.edit(u"edtRgDestinatario"_s, campo("RG_INSC_DESTINATARIO"), u"RG/IE"_s, at(4, 5)));
    des.stretchColumn(3);
    // The vehicle, its carrier, driver and trip.
    platform::Area vei = partes.group(u"gbVeiculo"_s, u"Veículo"_s, Arrange::Grid, at(1, 0));
    edtVeiculo = vei.edit(u"edtVeiculo"_s, campo("CODIGO_VEICULO"), u"Código"_s, at(0, 1));
    btnVeiculo = botao(vei, "btnVeiculo", at(0, 2));
    somenteMostra(vei.edit(u"edtDescricaoVeiculo"_s, campo("DESCRICAO_VEICULO"), {}, at(0, 3, 1, 4)));
    edtMarca = vei.edit(u"edtMarca"_s, campo("MARCA_VEICULO"), u"Marca"_s, at(1, 1, 1, 3));
    edtPlaca = vei.edit(u"edtPlaca"_s, campo("PLACA"), u"Placa"_s, at(1, 5));
    // UF_PLACA_V is the state of the vehicle's plate, typed or copied from the fleet. UF_PLACA,
    // shown further down, is the state of the city chosen in ID_CIDADE_PLACA. The two are filled
    // by different exits and may differ.
    edtUfPlaca = vei.edit(u"edtUfPlaca"_s, campo("UF_PLACA_V"), u"UF"_s, at(2, 1));
    btnUfPlaca = botao(vei, "btnUfPlaca", at(2, 2));
    edtPlacaCarreta = vei.edit(u"edtPlacaCarreta"_s, campo("PLACA_CARRETA"), u"Carreta"_s, at(2, 5));
    edtCidadePlaca = vei.edit(u"edtCidadePlaca"_s, campo("ID_CIDADE_PLACA"), u"Cidade Placa"_s, at(3, 1));
    btnCidadePlaca = botao(vei, "btnCidadePlaca", at(3, 2));
    somenteMostra(vei.edit(u"edtNomeCidadePlaca"_s, campo("CIDADE_PLACA"), {}, at(3, 3, 1, 3)));
    somenteMostra(vei.edit(u"edtUfCidadePlaca"_s, campo("UF_PLACA"), {}, at(3, 6)));
    // The carrier is independent of the vehicle: VeiculoExit does not fill it.
    edtTransportadora = vei.edit(u"edtTransportadora"_s, campo("TRANSPORTADORA"), u"Transportadora"_s, at(4, 1));
    btnTransportadora = botao(vei, "btnTransportadora", at(4, 2));
    somenteMostra(vei.edit(u"edtNomeTransportadora"_s, campo("RAZAO_SOCIAL_TRANSPORTADORA"), {}, at(4, 3, 1, 4)));
    edtMotorista = vei.edit(u"edtMotorista"_s, campo("CODIGO_MOTORISTA"), u"Motorista"_s, at(5, 1));
    btnMotorista = botao(vei, "btnMotorista", at(5, 2));
    somenteMostra(vei.edit(u"edtNomeMotorista"_s, campo("NOME_MOTORISTA"), {}, at(5, 3, 1, 4)));
    edtViagem = vei.edit(u"edtViagem"_s, campo("ID_VIAGEM_TRANSPORTADORA"), u"Viagem"_s, at(6, 1));
    btnViagem = botao(vei, "btnViagem", at(6, 2));
    vei.stretchColumn(3);
    // The plate as the fleet writes it: three letters, a blank, a digit, a letter or digit, two digits.
    edtPlaca->setInputMask(u"aaa 0n00"_s);
    for (platform::DBEdit* e : {edtVeiculo, edtUfPlaca, edtCidadePlaca, edtTransportadora, edtMotorista, edtViagem})
        e->setMaximumWidth(80);
    // The freight's composition.
    platform::Area comp = partes.group(u"gbComposicao"_s, u"Composição do Frete"_s, Arrange::Grid, at(1, 1));
    edtPesoFrete = numero(comp.numEdit(u"edtPesoFrete"_s, campo("PESO_FRETE"), u"Peso Frete"_s, at(0, 1)), 3);
    // Holds the id of a price row. The price per ton itself is not stored in the bill;
    // PrecoFreteExit reads it into valorTonelada_ each time.
    edtPrecoFrete = comp.edit(u"edtPrecoFrete"_s, campo("ID_PRECO_FRETE"), u"Preço Frete"_s, at(1, 1));
    edtPrecoFrete->setMaximumWidth(110);
    btnPrecoFrete = botao(comp, "btnPrecoFrete", at(1, 2));
    lblDescricaoPreco = comp.label(u"lblDescricaoPreco"_s, {}, at(1, 3, 1, 2));
    // Not bound to a field: the text is set by PrecoFreteExit from valorTonelada_, and FormShow
    // clears it so that the price of the bill shown before does not remain.
    lblValorTonelada = comp.display(u"lblValorTonelada"_s, u"Valor/Ton."_s, at(0, 4));
    // With a price and a weight present this value is calculated again each time the box is
    // entered (ValorFreteEnter). Without them it stays as typed.
    edtValorFrete = numero(comp.numEdit(u"edtValorFrete"_s, campo("VALOR_SUBTOTAL"), u"Valor do Frete"_s, at(2, 1)), 2);
    edtSecCat = numero(comp.numEdit(u"edtSecCat"_s, campo("VALOR_SEC_CAT"), u"Sec/Cat"_s, at(2, 4)), 2);
    edtDespesas = numero(comp.numEdit(u"edtDespesas"_s, campo("VALOR_DESPESAS"), u"Despesas"_s, at(3, 1)), 2);
    edtPedagio = numero(comp.numEdit(u"edtPedagio"_s, campo("VALOR_PEDAGIO"), u"Pedágio"_s, at(3, 4)), 2);
    edtOutros = numero(comp.numEdit(u"edtOutros"_s, campo("VALOR_OUTROS"), u"Outros"_s, at(4, 1)), 2);
    // A result of Calcula_Total, calculated again as the box is entered. A figure typed over it
    // lasts until the next calculation.
    edtBaseCalculo = numero(comp.numEdit(u"edtBaseCalculo"_s, campo("BASE_CALCULO"), u"Base Cálculo"_s, at(4, 4)), 2);
    edtAliquota = numero(comp.numEdit(u"edtAliquota"_s, campo("ALIQUOTA"), u"Alíquota"_s, at(5, 1)), 2);
    // Written by AliquotaExit from base and rate, and read back by Calcula_Total as one of the
    // parts.
    edtIcms = numero(comp.numEdit(u"edtIcms"_s, campo("VALOR_ICMS"), u"ICMS"_s, at(5, 4)), 2);
    edtSituacaoTributaria = comp.edit(u"edtSituacaoTributaria"_s, campo("SITUACAO_TRIBUTACAO_ICMS"), u"Sit. Tributária"_s, at(6, 1));
    edtSituacaoTributaria->setMaximumWidth(110);
    btnSituacaoTributaria = botao(comp, "btnSituacaoTributaria", at(6, 2));
    // Open for typing only while the tax situation has a reduction type, see
    // SituacaoTributariaExit.
    edtAliquotaReducao = numero(comp.numEdit(u"edtAliquotaReducao"_s, campo("ALIQUOTA_REDUCAO"), u"Alíq. Redução"_s, at(6, 4)), 2);
    edtTotal = numero(comp.numEdit(u"edtTotal"_s, campo("VALOR_TOTAL"), u"Total Prestação"_s, at(7, 1)), 2);
    // Held as text in the form that TextoCFOP gives. LeCFOP turns it back into a number for the
    // save check.
    edtCFOP = comp.edit(u"edtCFOP"_s, campo("CODIGO_NATUREZA_OPERACAO"), u"CFOP"_s, at(7, 4));
    edtCFOP->setMaximumWidth(110);
    btnCFOP = botao(comp, "btnCFOP", at(7, 5));
    comp.stretchColumn(3);
    // The consignee.
    platform::Area con = partes.group(u"gbConsignatario"_s, u"Consignatário"_s, Arrange::Grid, at(2, 0, 1, 2));
    edtConsignatario = con.edit(u"edtConsignatario"_s, campo("ID_ENTIDADE_CONSIGNATARIO"), u"Entidade"_s, at(0, 1));
    btnConsignatario = botao(con, "btnConsignatario", at(0, 2));
    somenteMostra(con.edit(u"edtNomeConsignatario"_s, campo("NOME_CONSIGNATARIO"), {}, at(0, 3)));
    somenteMostra(con.edit(u"edtCnpjConsignatario"_s, campo("CPF_CNPJ_CONSIGNATARIO"), u"CNPJ"_s, at(0, 5)));
    somenteMostra(con.edit(u"edtIeConsignatario"_s, campo("RG_INSC_CONSIGNATARIO"), u"IE"_s, at(0, 7)));
    // The consignee's address can be typed whatever the entity's type is; ConsignatarioExit copies
    // the entity's address but does not lock the boxes.
    edtEnderecoConsignatario = con.edit(u"edtEnderecoConsignatario"_s, campo("ENDERECO_CONSIGNATARIO"), u"Endereço"_s, at(1, 1, 1, 3));
    edtCidadeConsignatario = con.edit(u"edtCidadeConsignatario"_s, campo("CIDADE_CONSIGNATARIO"), u"Cidade"_s, at(1, 5));
    edtUfConsignatario = con.edit(u"edtUfConsignatario"_s, campo("UF_CONSIGNATARIO"), u"UF"_s, at(1, 7));
    con.stretchColumn(3);
    for (platform::DBEdit* e : {edtRemetente, edtDestinatario, edtConsignatario, edtPropriedadeRemetente, edtPropriedadeDestinatario})
        e->setMaximumWidth(80);
    for (platform::DBEdit* e : {edtUfDestinatario, edtUfConsignatario}) e->setMaximumWidth(40);
    ctrc.stretch();

    // ---- "Dados Adicionais"
    platform::Area adic = corpo.page(PageControl1, u"TS_DadosAdicionais"_s, u"Dados Adicionais"_s, Arrange::Column);
    TS_DadosAdicionais = adic.widget();
    platform::Area locais = adic.group(u"gbLocais"_s, u"Coleta e Entrega"_s, Arrange::Grid);
    edtColeta = locais.edit(u"edtColeta"_s, campo("ID_CIDADE_COLETA"), u"Local de Coleta"_s, at(0, 1));
    btnColeta = botao(locais, "btnColeta", at(0, 2));
    somenteMostra(locais.edit(u"edtCidadeColeta"_s, campo("CIDADE_COLETA"), {}, at(0, 3)));
    somenteMostra(locais.edit(u"edtUfColeta"_s, campo("UF_COLETA"), {}, at(0, 4)));
    edtEntrega = locais.edit(u"edtEntrega"_s, campo("ID_CIDADE_ENTREGA"), u"Local de Entrega"_s, at(1, 1));
    btnEntrega = botao(locais, "btnEntrega", at(1, 2));
    somenteMostra(locais.edit(u"edtCidadeEntrega"_s, campo("CIDADE_ENTREGA"), {}, at(1, 3)));
    somenteMostra(locais.edit(u"edtUfEntrega"_s, campo("UF_ENTREGA"), {}, at(1, 4)));
    locais.stretchColumn(3);
    for (platform::DBEdit* e : {edtColeta, edtEntrega}) e->setMaximumWidth(80);
    platform::Area obs = adic.group(u"gbObservacao"_s, u"Observação"_s, Arrange::Row);
    // Two limits keep the text at 200 characters: the textChanged handler below for typing and
    // pasting, and left(200) where the buttons add a line.
    mmObservacao = obs.memo(u"mmObservacao"_s, campo("OBSERVACAO"), {}, grow());
    mmObservacao->setMaximumHeight(90);
    platform::Area obsBotoes = obs.nested(Arrange::Column);
    btnObservacaoPadrao = obsBotoes.button(u"btnObservacaoPadrao"_s, u"Padrão"_s, {}, u"Insere Observação Padrão (F8)"_s);
    btnConservacao = obsBotoes.button(u"btnConservacao"_s, u"Conservação"_s, {}, u"Condições Especiais de Transpoortes"_s);
    obsBotoes.stretch();
    platform::Area seg = adic.group(u"gbSeguro"_s, u"Seguro"_s, Arrange::Grid);
    edtRNTRC = seg.edit(u"edtRNTRC"_s, campo("NUMERO_RNTRC"), u"RNTRC"_s, at(0, 1));
    edtSeguradora = seg.edit(u"edtSeguradora"_s, campo("SEGURADORA"), u"Seguradora"_s, at(0, 3));
    edtApolice = seg.edit(u"edtApolice"_s, campo("NUMERO_APOLICE"), u"Apólice"_s, at(1, 1));
    edtAverbacao = seg.edit(u"edtAverbacao"_s, campo("AVERBACAO"), u"Averbação"_s, at(1, 3));
    // An in-memory list for the drop-down: the bill stores CODIGO and the user sees DESCRICAO. Its
    // rows are appended near the end of this constructor.
    M_ResponsavelSeguro = new platform::MemDataset(this);
    M_ResponsavelSeguro->setObjectName(u"M_ResponsavelSeguro"_s);
    M_ResponsavelSeguro->addField(u"CODIGO"_s, platform::FieldType::Integer);
    M_ResponsavelSeguro->addField(u"DESCRICAO"_s, platform::FieldType::String, 40);
    cbResponsavelSeguro = seg.make<platform::DBLookupComboBox>(u"cbResponsavelSeguro"_s, u"Responsável Seguro"_s, at(2, 1));
    cbResponsavelSeguro->keyField = u"CODIGO"_s;
    cbResponsavelSeguro->listField = u"DESCRICAO"_s;
    cbResponsavelSeguro->setListSource(ui.source(u"DS_ResponsavelSeguro"_s, M_ResponsavelSeguro));
    cbResponsavelSeguro->setDataSource(fonte);
    cbResponsavelSeguro->setDataField(u"RESPONSAVEL_SEGURO"_s);
    seg.stretchColumn(3);
    adic.stretch();

    // ---- "&Nota Fiscal Transportada"
    platform::Area nf = corpo.page(PageControl1, u"TS_NotaFiscal"_s, u"&Nota Fiscal Transportada"_s, Arrange::Column);
    TS_NotaFiscal = nf.widget();
    platform::Area merc = nf.group(u"gbMercadoria"_s, u"Mercadoria"_s, Arrange::Grid);
    // Kept so that FormShow can disable the cargo group alone. The page stays enabled, so the
    // notes of a released bill can still be looked through.
    gbMercadoria = merc.as<QGroupBox>();
    edtNatureza = merc.edit(u"edtNatureza"_s, campo("ID_NATUREZA_CARGA"), u"Natureza Carga"_s, at(0, 1));
    edtNatureza->setMaximumWidth(80);
    btnNatureza = botao(merc, "btnNatureza", at(0, 2));
    somenteMostra(merc.edit(u"edtDescricaoNatureza"_s, campo("DESCRICAO_NATUREZA"), {}, at(0, 3, 1, 3)));
    edtVolumes = numero(merc.numEdit(u"edtVolumes"_s, campo("QTDE_VOLUMES"), u"Volumes"_s, at(1, 1)), 0);
    edtEspecie = merc.edit(u"edtEspecie"_s, campo("ESPECIE"), u"Espécie"_s, at(1, 4));
    edtEspecie->setMaximumWidth(180);
    edtPesoFatura = numero(merc.numEdit(u"edtPesoFatura"_s, campo("PESO_FATURA"), u"Peso"_s, at(2, 1)), 3);
    edtM3Litros = numero(merc.numEdit(u"edtM3Litros"_s, campo("M3_LITROS"), u"M3/Litros"_s, at(2, 4)), 2);
    edtTotalFatura = numero(merc.numEdit(u"edtTotalFatura"_s, campo("TOTAL_FATURA"), u"Valor Fatura"_s, at(3, 1)), 2);
    // Same scheme as M_ResponsavelSeguro, for the UNIDADE_MEDIDA field.
    M_UnidadeMedida = new platform::MemDataset(this);
    M_UnidadeMedida->setObjectName(u"M_UnidadeMedida"_s);
    M_UnidadeMedida->addField(u"CODIGO"_s, platform::FieldType::Integer);
    M_UnidadeMedida->addField(u"DESCRICAO"_s, platform::FieldType::String, 20);
    cbUnidadeMedida = merc.make<platform::DBLookupComboBox>(u"cbUnidadeMedida"_s, u"Unidade"_s, at(3, 4));
    cbUnidadeMedida->keyField = u"CODIGO"_s;
    cbUnidadeMedida->listField = u"DESCRICAO"_s;
    cbUnidadeMedida->setListSource(ui.source(u"DS_UnidadeMedida"_s, M_UnidadeMedida));
    cbUnidadeMedida->setDataSource(fonte);
    cbUnidadeMedida->setDataField(u"UNIDADE_MEDIDA"_s);
    merc.stretchColumn(5);

    Q_Notas = ui.query(u"Q_Notas"_s, QString::fromUtf8(kSqlNotas));
    // Q_Notas joins other tables and has computed columns, so its changes are written by the three
    // statements of UPD_Notas, which touch only TULVA_PEC.FRETE_CTRC_NOTA.
    Q_Notas->setCachedUpdates(true);
    UPD_Notas = new platform::UpdateSql(this);
    UPD_Notas->setObjectName(u"UPD_Notas"_s);
    UPD_Notas->insertSql = QString::fromUtf8(kSqlInsereNota);
    UPD_Notas->modifySql = QString::fromUtf8(kSqlAlteraNota);
    UPD_Notas->deleteSql = QString::fromUtf8(kSqlExcluiNota);
    Q_Notas->setUpdateObject(UPD_Notas);
    DS_Notas = ui.source(u"DS_Notas"_s, Q_Notas);
    // AbreNotas closes and opens the query after each note operation, so the formats are set on
    // opening and not once here. A column taken out of kSqlNotas is passed over, because findField
    // may answer null.
    Q_Notas->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_TOTAL_NF", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                              "VALOR_PRODUTOS"})
            if (auto* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u"#,0.00"_s;
    };
    platform::Area notas = nf.group(u"gbNotas"_s, u"Notas Fiscais Transportadas"_s, Arrange::Column, grow());
    platform::Area notasBotoes = notas.panel(u"pnlBotoesNotas"_s, Arrange::Row);
    btnIncluiNota = notasBotoes.button(u"btnIncluiNota"_s, u"&Adiciona"_s, {}, u"Inclui Itens Pedido"_s);
    btnAlteraNota = notasBotoes.button(u"btnAlteraNota"_s, u"&Modifica"_s, {}, u"Altera Itens Pedido"_s);
    btnExcluiNota = notasBotoes.button(u"btnExcluiNota"_s, u"E&xclui"_s, {}, u"Exclui Itens Pedido"_s);
    notasBotoes.stretch();
    grdNotas = notas.grid(u"grdNotas"_s, DS_Notas, {
        {u"NF_PROPRIA_DESCRICAO"_s, u"Tipo Nota"_s, 80},
        {u"CHAVE_ACESSO"_s, u"Chave de Acesso"_s, 350},
        {u"SERIE"_s, u"Série"_s, 45},
        {u"MODELO_DESCRICAO"_s, u"Espécie"_s, 95},
        {u"NUMERO_DOCUMENTO"_s, u"Documento"_s, 80},
        {u"DATA_EMISSAO"_s, u"Data Emissão"_s, 90},
        {u"VALOR_TOTAL_NF"_s, u"Total Produtos"_s, 95},
        {u"BASE_CALCULO_ICMS"_s, u"Total Nota"_s, 90},
        {u"CODIGO_NATUREZA_OPERACAO"_s, u"CFOP"_s, 55},
    }, grow());

    // ---- lists of the drop-downs
    M_ResponsavelSeguro->open();
    // The position in this list is the stored code: 0 "Remetente", 1 "Expedidor", up to 5 "Tomador
    // de Serviços". New entries belong at the end; an insertion or a new order would change what
    // the bills already saved mean.
    const QStringList responsaveis = {u"Remetente"_s, u"Expedidor"_s, u"Recebedor"_s, u"Destinatário"_s, u"Emitente CTe"_s,
                                      u"Tomador de Serviços"_s};
    for (int i = 0; i < responsaveis.size(); ++i) {
        M_ResponsavelSeguro->append();
        M_ResponsavelSeguro->field(u"CODIGO"_s).setValue(i);
        M_ResponsavelSeguro->field(u"DESCRICAO"_s).setValue(responsaveis[i]);
        M_ResponsavelSeguro->post();
    }
    M_UnidadeMedida->open();
    // Here too the position is the stored code: 0 M3, 1 KG, 2 TON, 3 UNIDADE, 4 LITROS. Add at the
    // end only.
    const QStringList unidades = {u"M3"_s, u"KG"_s, u"TON"_s, u"UNIDADE"_s, u"LITROS"_s};
    for (int i = 0; i < unidades.size(); ++i) {
        M_UnidadeMedida->append();
        M_UnidadeMedida->field(u"CODIGO"_s).setValue(i);
        M_UnidadeMedida->field(u"DESCRICAO"_s).setValue(unidades[i]);
        M_UnidadeMedida->post();
    }

    // ---- the lookups: each button and F3 in its box
    const platform::Params semParametros;
    // The entity search takes the database user as a parameter, read when the dialog opens. The
    // three numbers passed to pesquisa are the answer's column, the operator and the default
    // column; columns count from 1.
    const auto entidades = [this](platform::DataAware* caixa) {
        pesquisa(caixa, QString::fromUtf8(kSqlPesquisaEntidades), {{u"USERNAME"_s, frame::UsuarioBanco(banco())}}, 1, 1, 2);
    };
    // The entity is read from the bill at the click, so the list follows a sender or recipient
    // changed a moment before.
    const auto propriedades = [this](platform::DataAware* caixa, const char* entidade) {
        pesquisa(caixa, QString::fromUtf8(kSqlPropriedades), {{u"ENTIDADE"_s, valor(entidade)}}, 1, 1, 2);
    };
    // Lookup through the older dialog, for statements with a :wordsearch parameter. It hands its
    // answer to escolhido, as pesquisa does, so both kinds of lookup end the same way.
    const auto palavra = [this](platform::DataAware* caixa, const char* sql, int coluna) {
        frame::TF_PesquisaGlobal dialogo(this);
        dialogo.Query->setSql(QString::fromUtf8(sql));
        dialogo.ResultField = coluna;
        dialogo.WordSearch = true;
        QVariant resultado;
        dialogo.Open(resultado);
        escolhido(caixa, resultado);
    };
    // One row per lookup: the button, the box that receives the answer, and the action. The loop
    // below connects the click and the F3 key from the same row, so a new lookup needs only a row
    // here.
    pesquisas_ = {
        {btnRemetente, edtRemetente, [=, this] { entidades(edtRemetente); }},
        {btnDestinatario, edtDestinatario, [=, this] { entidades(edtDestinatario); }},
        {btnConsignatario, edtConsignatario, [=, this] { entidades(edtConsignatario); }},
        {btnPropriedadeRemetente, edtPropriedadeRemetente, [=, this] { propriedades(edtPropriedadeRemetente, "ID_ENTIDADE_REMETENTE"); }},
        {btnPropriedadeDestinatario, edtPropriedadeDestinatario,
         [=, this] { propriedades(edtPropriedadeDestinatario, "ID_ENTIDADE_DESTINATARIO"); }},
        {btnCidadePlaca, edtCidadePlaca, [=, this] { pesquisa(edtCidadePlaca, QString::fromUtf8(kSqlCidades), semParametros, 1, 1, 2); }},
        {btnColeta, edtColeta, [=, this] { pesquisa(edtColeta, QString::fromUtf8(kSqlCidades), semParametros, 1, 1, 2); }},
        {btnEntrega, edtEntrega, [=, this] { pesquisa(edtEntrega, QString::fromUtf8(kSqlCidades), semParametros, 1, 1, 2); }},
        {btnNatureza, edtNatureza, [=, this] { pesquisa(edtNatureza, QString::fromUtf8(kSqlPesquisaNaturezas), semParametros, 1, 1, 2); }},
        {btnPrecoFrete, edtPrecoFrete, [this] {
             // The price is noted before the dialog opens, because escolhido writes the new one
             // and runs the exit at once. PrecoFreteExit would otherwise compare the choice with
             // an older entry value when deciding about the toll.
             PrecoFreteEnter();
             // Only the prices of the register's company are meant to be chosen: PrecoFreteExit
             // looks the price up by id and company and refuses one that is not found.
             pesquisa(edtPrecoFrete, QString::fromUtf8(kSqlPesquisaPrecos), {{u"EMPRESA"_s, registro_->Empresa()}}, 1, 1, 2);
         }},
        {btnTransportadora, edtTransportadora, [=, this] { palavra(edtTransportadora, kSqlTransportadoras, 1); }},
        {btnUfPlaca, edtUfPlaca, [=, this] { palavra(edtUfPlaca, kSqlEstados, 1); }},
        {btnCFOP, edtCFOP, [=, this] { pesquisa(edtCFOP, QString::fromUtf8(kSqlCFOP), semParametros, 1, 1, 2); }},
        {btnMotorista, edtMotorista, [=, this] { pesquisa(edtMotorista, QString::fromUtf8(kSqlMotoristas), semParametros, 1, 1, 2); }},
        {btnViagem, edtViagem, [=, this] { pesquisa(edtViagem, QString::fromUtf8(kSqlViagens), semParametros, 1, 1, 1); }},
        {btnVeiculo, edtVeiculo, [=, this] { pesquisa(edtVeiculo, QString::fromUtf8(kSqlVeiculos), semParametros, 2, 1, 3); }},
        // The tax situation's exit runs after its lookup closes, chosen or not.
        {btnSituacaoTributaria, edtSituacaoTributaria, [=, this] {
             // When a choice is made the exit has already run inside escolhido. Running it a
             // second time does no harm, since it only sets the state of edtAliquotaReducao again.
             pesquisa(edtSituacaoTributaria, QString::fromUtf8(kSqlSituacoes), semParametros, 1, 1, 2);
             SituacaoTributariaExit();
         }},
    };
    for (const Pesquisa& p : pesquisas_) {
        ui.on(p.botao, p.abre);
        p.caixa->widget().installEventFilter(this);
    }
    // The memo has no row in pesquisas_, but eventFilter also answers F3 here, so it needs the
    // filter too.
    mmObservacao->installEventFilter(this);

    // ---- the boxes' exits and entries
    edtRemetente->onExit = [this](QWidget&) { RemetenteExit(); };
    edtDestinatario->onExit = [this](QWidget&) { DestinatarioExit(); };
    edtConsignatario->onExit = [this](QWidget&) { ConsignatarioExit(); };
    edtPropriedadeRemetente->onExit = [this](QWidget&) { PropriedadeRemetenteExit(); };
    edtPropriedadeDestinatario->onExit = [this](QWidget&) { PropriedadeDestinatarioExit(); };
    edtVeiculo->onExit = [this](QWidget&) { VeiculoExit(); };
    edtUfPlaca->onExit = [this](QWidget&) { UfPlacaExit(); };
    edtCidadePlaca->onExit = [this](QWidget&) { CidadePlacaExit(); };
    edtColeta->onExit = [this](QWidget&) { ColetaExit(); };
    edtEntrega->onExit = [this](QWidget&) { EntregaExit(); };
    edtMotorista->onExit = [this](QWidget&) { MotoristaExit(); };
    edtTransportadora->onExit = [this](QWidget&) { TransportadoraExit(); };
    edtNatureza->onExit = [this](QWidget&) { NaturezaExit(); };
    // The value on entry is what PrecoFreteExit compares with, so that merely passing through the
    // box does not change the toll.
    edtPrecoFrete->onEnter = [this](QWidget&) { PrecoFreteEnter(); };
    edtPrecoFrete->onExit = [this](QWidget&) { PrecoFreteExit(); };
    edtValorFrete->onEnter = [this](QWidget&) { ValorFreteEnter(); };
    // Each of the five typed parts updates base and total as it is left. The ICMS is not among
    // them: AliquotaExit writes it, and the entry handlers on the next line bring the total up to
    // date.
    for (platform::TNumEdit* n : {edtValorFrete, edtSecCat, edtDespesas, edtPedagio, edtOutros})
        n->onExit = [this](QWidget&) { Calcula_Total(); };
    // Calculated on entry, so the user sees current figures. This is also what takes a newly
    // written ICMS into the total, since AliquotaExit does not call Calcula_Total.
    for (platform::TNumEdit* n : {edtBaseCalculo, edtTotal}) n->onEnter = [this](QWidget&) { Calcula_Total(); };
    edtAliquota->onExit = [this](QWidget&) { AliquotaExit(); };
    edtSituacaoTributaria->onExit = [this](QWidget&) { SituacaoTributariaExit(); };
    edtEmissao->onExit = [this](QWidget&) { EmissaoExit(); };
    // Unchecking drops the property's id, so that a hidden box cannot leave a property in the
    // bill. The id goes first, then the box is hidden. The sender's data already shown stays until
    // an exit reads it again.
    ui.on(cbPrRuralRemetente, &QCheckBox::clicked, [this] {
        if (valor("PROPRIEDADE_RURAL_REMETENTE").toInt() != 1) define("ID_PROPRIEDADE_REMETENTE", QVariant());
        mostraPropriedades();
    });
    // Same rule as for the sender: unchecked, the bill keeps no property id.
    ui.on(cbPrRuralDestinatario, &QCheckBox::clicked, [this] {
        if (valor("PROPRIEDADE_RURAL_DESTINATARIO").toInt() != 1) define("ID_PROPRIEDADE_DESTINATARIO", QVariant());
        mostraPropriedades();
    });
    for (platform::DBCheckBox* c : {cbPrRuralRemetente, cbPrRuralDestinatario}) {
        // The field holds 1 and 0. The box is read again afterwards, so that it shows the row's
        // value by these two and not by the ones it was built with.
        c->valueChecked = 1;
        c->valueUnchecked = 0;
        c->reload();
    }
    // The observation holds 200 characters.
    ui.on(mmObservacao, &QPlainTextEdit::textChanged, [this] {
        // Text of up to 200 characters is left alone. Of 250 pasted characters the first 200 stay.
        // Setting the text raises textChanged again, so the signals are blocked meanwhile; the
        // cursor goes to the end because setPlainText puts it back at the start.
        if (mmObservacao->toPlainText().size() <= 200) return;
        QSignalBlocker bloqueio(mmObservacao);
        mmObservacao->setPlainText(mmObservacao->toPlainText().left(200));
        mmObservacao->moveCursor(QTextCursor::End);
    });
    ui.on(btnObservacaoPadrao, [this] { ObservacaoPadraoClick(); });
    ui.on(btnConservacao, [this] { ConservacaoClick(); });
    // F8 works through the button, so both follow the same path in ObservacaoPadraoClick.
    ui.item(nullptr, u"ObservacaoPadrao1"_s, u"Observação Padrão"_s, Qt::Key_F8, btnObservacaoPadrao);
    ui.on(btnIncluiNota, [this] { IncluiNotaClick(); });
    ui.on(btnAlteraNota, [this] { AlteraNotaClick(); });
    ui.on(btnExcluiNota, [this] { ExcluiNotaClick(); });
    // A double click does not pass through the button, so its state is tested here. On a released
    // bill the button is disabled and the grid only shows.
    ui.on(grdNotas, &QAbstractItemView::doubleClicked, [this] {
        if (btnAlteraNota->isEnabled()) AlteraNotaClick();
    });
    // The three menu items test their buttons for the same reason: the disabled buttons are what
    // closes the notes of a released bill.
    ui.on(Adiciona1, [this] { if (btnIncluiNota->isEnabled()) IncluiNotaClick(); });
    ui.on(Modifica1, [this] { if (btnAlteraNota->isEnabled()) AlteraNotaClick(); });
    ui.on(Exclui1, [this] { if (btnExcluiNota->isEnabled()) ExcluiNotaClick(); });

    // The note form is this editor's.
    nota_ = new TF_Frete_CTRC_Nota(this);
    // A new bill opens with its number already proposed; the first box to stand on is therefore
    // the number, not the id, which cannot be typed.
    FirstTabField = edtNumero;
    resize(1180, 760);
}

// The note form goes first, while this editor and Q_Notas still exist. Deleting it here also takes
// it off this widget's list of children, so it is not deleted twice.
TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe()
{
    delete nota_;
    // The handler is taken off before the widgets and datasets are torn down, so it cannot run
    // during that time.
    Q_Notas->afterOpen = nullptr;
}

// The register's connection: the editor reads in the same session in which the register works, and
// therefore sees what that session has written but not yet committed.
platform::Connection& TF_Fretes_CTRC_Detalhe::banco() const { return registro_->MainTable->database()->connection(); }

// Reads a field of the current row. A missing table or an unknown field name gives a null value
// and no error, so a misspelt name here shows up only as an empty value.
QVariant TF_Fretes_CTRC_Detalhe::valor(const char* campo) const
{
    const platform::Field* f = MainTable ? MainTable->findField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->value() : QVariant();
}

// True for a new bill as well as for one being changed; novo() tells the two apart. define and
// escolhido write only under this condition.
bool TF_Fretes_CTRC_Detalhe::editando() const
{
    return MainTable
        && MainTable->editing();
}

// Tied to the dataset's state, not to the bill's history: once a new bill has been saved and put
// back in edit, as IncluiNotaClick does, it counts as an existing one.
bool TF_Fretes_CTRC_Detalhe::novo() const { return MainTable && MainTable->state() == platform::DatasetState::Insert; }

// Writes a field of the current row, and does nothing while the row is not being edited. The exits
// rely on this: they can run on a bill that is only shown, without testing the state themselves.
void TF_Fretes_CTRC_Detalhe::define(const char* campo, const QVariant& v)
{
    if (!editando()) return;
    MainTable->field(QString::fromLatin1(campo)).setValue(v);
}

// Runs a search dialog and passes its answer to escolhido. coluna counts from 1: 1 takes the code
// in most lists, while kSqlVeiculos, with the description first, needs 2.
void TF_Fretes_CTRC_Detalhe::pesquisa(platform::DataAware* caixa, const QString& sql, const platform::Params& parametros, int coluna,
                                      int operador, int colunaPadrao)
{
    // The focus goes to the box first, so the box typed in before is left and its exit runs before
    // the search. A disabled box, or one that takes no focus, is passed over.
    if (caixa->widget().isEnabled() && caixa->widget().focusPolicy() != Qt::NoFocus) caixa->widget().setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 dialogo(this);
    QVariant resultado;
    dialogo.Open(sql, parametros, coluna, resultado, frame::pgWordSearch, operador, colunaPadrao);
    escolhido(caixa, resultado);
}

// A lookup's answer written to its box's field (the CFOP as the register shows it) and the box's
// exit run; nothing when the lookup was left without a choice.
void TF_Fretes_CTRC_Detalhe::escolhido(platform::DataAware* caixa, const QVariant& resultado)
{
    // Tested before writing: a dialog closed without a choice must not clear the field, and a row
    // not being edited must not be changed.
    if (platform::isNull(resultado) || !editando()) return;
    const QString campo = caixa->dataField();
    MainTable->field(campo).setValue(caixa == edtCFOP ? QVariant(TextoCFOP(resultado)) : resultado);
    // Writing the field from code does not make the user leave the box, so the exit is called
    // here. Without it the code would change while the names and values that depend on it stayed
    // those of the old one.
    if (caixa->onExit) caixa->onExit(caixa->widget());
}

// Gives F3 its meaning in the lookup boxes and in the observation. Keys not handled go on to
// TF_DetailGrid2, which has its own treatment of events.
bool TF_Fretes_CTRC_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // F3 alone; with Shift, Ctrl or Alt the key is left to the base class.
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (watched == mmObservacao) {
                btnObservacaoPadrao->click();
                return true;
            }
            // The box is recognised by its widget. With its button disabled, as the plate's state
            // has while a fleet vehicle is chosen, F3 does not open the lookup and goes on to the
            // base class.
            for (const Pesquisa& p : pesquisas_)
                if (&p.caixa->widget() == watched && p.botao->isEnabled()) {
                    // Clicks the button instead of calling the action, so key and mouse take the
                    // same route. True stops the key here.
                    p.botao->click();
                    return true;
                }
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Show

void TF_Fretes_CTRC_Detalhe::FormShow()
{
    // Prepares the form for the register's current row. A new bill first gets its id, number,
    // series and defaults; an existing one has its exits run, to show what the codes name. The
    // order matters: the id before AbreNotas, which lists by it, and naturezaNoShow_ before
    // NaturezaExit, which compares with it.
    PageControl1->setCurrentIndex(PaginaCTRC);
    // State left by the bill shown before must not reach this one: the first-price flag, the price
    // per ton and the two labels start again.
    primeiraVezPreco_ = true;
    valorTonelada_ = 0;
    lblValorTonelada->clear();
    lblDescricaoPreco->clear();
    if (novo()) {
        // The id is taken on showing, not on saving, because the notes and the save checks refer
        // to it. A bill that is given up leaves a gap in the sequence.
        define("ID_FRETE_CTRC", frame::ProximoSequencial(banco(), u"TULVA_PEC.SQ_FRETE_CTRC"_s));
        // A proposal that can be typed over. The save looks for another bill with the same number.
        define("NUMERO_CTRC", ProximoNumero());
        // Series of the category that the company's parameters give for outgoing freight. Without
        // parameters or category the result is an empty text; SerieNova decides from it and the
        // company's parameters.
        const QString serieCategoria = banco().scalar(u"SELECT c.serie FROM tulva_ven.parametros p "
                                                       "JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.categoria_frete_saida "
                                                       "WHERE p.codigo_empresa = :empresa"_s,
                                                       {{u"empresa"_s, registro_->Empresa()}}).toString().trimmed();
        define("SERIE", SerieNova(registro_->Parametros(), serieCategoria));
        define("DATA_EMISSAO", QDate::currentDate());
        // 0 is "Pago" in rgQuemPaga, and the 3 of the next line is "Sebo" in rgTipoPreco.
        define("QUEMPAGA", 0);
        define("TIPO_PRECO", 3);
    }
    // Remembered so that NaturezaExit, run a few lines below for an existing bill, finds the
    // nature unchanged and leaves the stored CFOP as it is.
    naturezaNoShow_ = valor("ID_NATUREZA_CARGA");
    AbreNotas();
    if (!novo()) {
        // An existing bill shows what its codes name (its addresses are kept).
        const auto tem = [this](const char* c) { return !Vazio(valor(c)); };
        // The entity comes before the property: RemetenteExit writes the entity's data, and
        // PropriedadeRemetenteExit, further down, replaces them with the property's. The other way
        // round the entity's would remain.
        if (tem("ID_ENTIDADE_REMETENTE")) RemetenteExit();
        if (tem("ID_ENTIDADE_DESTINATARIO")) DestinatarioExit();
        if (tem("ID_NATUREZA_CARGA")) NaturezaExit();
        if (tem("ID_CIDADE_PLACA")) CidadePlacaExit();
        if (tem("ID_PRECO_FRETE")) {
            // Makes the price equal to its entry value, so PrecoFreteExit does not overwrite the
            // toll stored with the bill. The call also uses up the first-price flag, and a
            // different price chosen later brings its toll.
            precoNaEntrada_ = valor("ID_PRECO_FRETE");
            PrecoFreteExit();
        }
        if (tem("ID_CIDADE_COLETA")) ColetaExit();
        if (tem("ID_CIDADE_ENTREGA")) EntregaExit();
        if (valor("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1) PropriedadeRemetenteExit();
        if (valor("PROPRIEDADE_RURAL_DESTINATARIO").toInt() == 1) PropriedadeDestinatarioExit();
    }
    // These three run for new and existing bills alike, since they only set what is visible or
    // enabled from the values the row now has.
    mostraPropriedades();
    HabilitaBotoesVeiculo();
    SituacaoTributariaExit();
    // A bill released for electronic issue is only shown.
    const bool liberado = valor("LIBERADO").toInt() == 1;
    for (QWidget* w : {TS_CTRC, TS_DadosAdicionais, static_cast<QWidget*>(gbMercadoria), static_cast<QWidget*>(btnIncluiNota),
                       static_cast<QWidget*>(btnAlteraNota), static_cast<QWidget*>(btnExcluiNota)})
        w->setEnabled(!liberado);
}

// Proposes the number of a new bill in the way EscolheNumeracao picks from the company's
// parameters. Where the highest number counts, 1041 gives 1042, and no bills at all give 1 through
// the coalesce. A null result also becomes 1.
QVariant TF_Fretes_CTRC_Detalhe::ProximoNumero()
{
    const ParametrosFrete& p = registro_->Parametros();
    const double empresa = registro_->Empresa();
    QVariant numero;
    switch (EscolheNumeracao(p)) {
    case Numeracao::MaiorDaEmpresa:
    case Numeracao::MaiorCompartilhado:
        // One statement serves both cases. With da_empresa true it counts the company's own bills;
        // with false, those of all companies whose controla_ctrc_empresa is 0 or null, which share
        // one series of numbers. The numero_em_uso check in kSqlChecagens uses the same two groups
        // and should be changed together with this.
        numero = banco().scalar(u"SELECT coalesce(max(f.numero_ctrc), 0) + 1 FROM tulva_pec.frete_ctrc f "
                                "WHERE (:da_empresa AND f.codigo_empresa = :empresa) "
                                "   OR (NOT :da_empresa AND f.codigo_empresa IN (SELECT x.codigo_empresa FROM tulva_ven.parametros x "
                                "                                                 WHERE coalesce(x.controla_ctrc_empresa, 0) = 0))"_s,
                                {{u"da_empresa"_s, EscolheNumeracao(p) == Numeracao::MaiorDaEmpresa}, {u"empresa"_s, empresa}});
        break;
    case Numeracao::NumeroCTe:
        // Here the number comes from a database function and not from the bills stored.
        numero = banco().scalar(u"SELECT tulva_mat.gerar_numero_cte(:empresa) FROM dual"_s, {{u"empresa"_s, empresa}});
        break;
    case Numeracao::Primeiro:
        // Leaves the number null, which the return turns into 1.
        break;
    }
    // Catches the empty cases together: no number asked for, and a query that answered null.
    return platform::isNull(numero) ? QVariant(1) : numero;
}

// Lists the current bill's notes anew. It is also called after each note operation, because the
// grid's descriptions and access key come from the query's joins and CASEs and are right only when
// read again.
void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    Q_Notas->close();
    Q_Notas->bind(u"ID_FRETE_CTRC"_s, valor("ID_FRETE_CTRC"));
    Q_Notas->open();
}

// Shows the property boxes according to the two flags. A null flag reads as 0, so a new bill
// starts with both hidden.
void TF_Fretes_CTRC_Detalhe::mostraPropriedades()
{
    const bool remetente = valor("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1;
    const bool destinatario = valor("PROPRIEDADE_RURAL_DESTINATARIO").toInt() == 1;
    edtPropriedadeRemetente->setVisible(remetente);
    btnPropriedadeRemetente->setVisible(remetente);
    edtPropriedadeDestinatario->setVisible(destinatario);
    btnPropriedadeDestinatario->setVisible(destinatario);
}

// ---------------------------------------------------------------------------------------------
// Parties

void TF_Fretes_CTRC_Detalhe::RemetenteExit()
{
    // Fills the sender's boxes from the entity chosen. The columns are taken by position, so the
    // order of the select list in kSqlEntidade matters: 0 name, 1 address, 2 city, 3 state, 4
    // document, 5 registration.
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlEntidade), {{u"id"_s, valor("ID_ENTIDADE_REMETENTE")}});
    // Without a row each column is null, so an empty or unknown code clears the old sender's data
    // instead of leaving it.
    const auto col = [&r](int c) { return r.rowCount() ? r.value(0, c) : QVariant(); };
    define("NOME_REMETENTE", col(0));
    define("END_REMETENTE", col(1));
    define("CID_REMETENTE", col(2));
    define("UF_REMETENTE", col(3));
    define("CPF_CNPJ_REMETENTE", col(4));
    define("RG_INSC_REMETENTE", col(5));
    // The entity's data have just been written, so a sender marked as a rural property needs the
    // property's written over them again.
    if (valor("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1 && !Vazio(valor("ID_PROPRIEDADE_REMETENTE"))) PropriedadeRemetenteExit();
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit()
{
    // Like RemetenteExit, with one difference: the recipient's address belongs to the bill and is
    // not refreshed each time.
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlEntidade), {{u"id"_s, valor("ID_ENTIDADE_DESTINATARIO")}});
    const auto col = [&r](int c) { return r.rowCount() ? r.value(0, c) : QVariant(); };
    define("NOME_DESTINATARIO", col(0));
    // The address is copied for a new bill, or when the recipient changed: an existing bill keeps
    // the address as it was printed.
    const platform::Field& destinatario = MainTable->field(u"ID_ENTIDADE_DESTINATARIO"_s);
    // Example: bill saved for entity 10. Opened again with 10, the stored address stays even if
    // the entity has moved since; changed to 12, the address of 12 is copied. The codes are
    // compared as text, so a difference in numeric type does not count as a change.
    if (novo() || platform::textOf(destinatario.value()) != platform::textOf(destinatario.oldValue())) {
        define("ENDERECO_DESTINATARIO", col(1));
        define("CIDADE_DESTINATARIO", col(2));
        define("UF_DESTINATARIO", col(3));
    }
    define("CPF_CNPJ_DESTINATARIO", col(4));
    define("RG_INSC_DESTINATARIO", col(5));
    // The address of an entity of type "E" may be typed.
    const bool editavel = col(6).toString() == u"E";
    // Column 6 is the entity's type. Without an entity it is null, the comparison fails and the
    // boxes are closed.
    for (platform::DBEdit* e : {edtEnderecoDestinatario, edtCidadeDestinatario, edtUfDestinatario}) frame::HabilitaCampo(e, editavel);
}

void TF_Fretes_CTRC_Detalhe::ConsignatarioExit()
{
    // Follows the recipient's rule: name, document and registration are read each time, the
    // address only for a new bill or another consignee.
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlEntidade), {{u"id"_s, valor("ID_ENTIDADE_CONSIGNATARIO")}});
    const auto col = [&r](int c) { return r.rowCount() ? r.value(0, c) : QVariant(); };
    define("NOME_CONSIGNATARIO", col(0));
    const platform::Field& consignatario = MainTable->field(u"ID_ENTIDADE_CONSIGNATARIO"_s);
    // The old value is the one the row had before this edit, so choosing the first consignee on an
    // existing bill also counts as a change and copies the address.
    if (novo() || platform::textOf(consignatario.value()) != platform::textOf(consignatario.oldValue())) {
        define("ENDERECO_CONSIGNATARIO", col(1));
        define("CIDADE_CONSIGNATARIO", col(2));
        define("UF_CONSIGNATARIO", col(3));
    }
    define("CPF_CNPJ_CONSIGNATARIO", col(4));
    define("RG_INSC_CONSIGNATARIO", col(5));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit()
{
    // With no property, and likewise with an unknown one below, the method leaves what the entity
    // gave. It does not clear the boxes as the entity exits do.
    if (Vazio(valor("ID_PROPRIEDADE_REMETENTE"))) return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlPropriedade), {{u"id"_s, valor("ID_PROPRIEDADE_REMETENTE")}});
    if (r.rowCount() == 0) return;
    define("END_REMETENTE", r.value(0, 0));
    define("CID_REMETENTE", r.value(0, 1));
    define("UF_REMETENTE", r.value(0, 2));
    // The statement already falls back to the entity's document when the property's CNPJ is null
    // or blank, so no choice is needed here.
    define("CPF_CNPJ_REMETENTE", r.value(0, 3));
    define("RG_INSC_REMETENTE", r.value(0, 4));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit()
{
    // An empty or unknown property leaves the recipient's data as DestinatarioExit wrote them.
    if (Vazio(valor("ID_PROPRIEDADE_DESTINATARIO"))) return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlPropriedade), {{u"id"_s, valor("ID_PROPRIEDADE_DESTINATARIO")}});
    if (r.rowCount() == 0) return;
    const platform::Field& propriedade = MainTable->field(u"ID_PROPRIEDADE_DESTINATARIO"_s);
    // Here the property's id decides, not the entity's: another property of the same recipient
    // copies new data, while the property saved with the bill leaves the address stored in it.
    if (novo() || platform::textOf(propriedade.value()) != platform::textOf(propriedade.oldValue())) {
        define("ENDERECO_DESTINATARIO", r.value(0, 0));
        define("CIDADE_DESTINATARIO", r.value(0, 1));
        define("UF_DESTINATARIO", r.value(0, 2));
    }
    define("CPF_CNPJ_DESTINATARIO", r.value(0, 3));
    define("RG_INSC_DESTINATARIO", r.value(0, 4));
}

// ---------------------------------------------------------------------------------------------
// Vehicle, cities, driver, carrier

void TF_Fretes_CTRC_Detalhe::VeiculoExit()
{
    // Checks a fleet vehicle and copies its make, plates and state to the bill. An empty code goes
    // straight to HabilitaBotoesVeiculo, which opens those fields for typing.
    const QVariant codigo = valor("CODIGO_VEICULO");
    if (!nulo(codigo)) {
        const QString descricao = banco().scalar(u"SELECT substr(tulva_fro.descricao_equipamento(:codigo), 1, 30) FROM dual"_s,
                                                 {{u"codigo"_s, codigo}}).toString();
        // An empty description is taken as an unknown vehicle. The fields are opened, so the
        // vehicle can be described by hand, and the return keeps HabilitaBotoesVeiculo from
        // closing them again because a code is present.
        if (descricao.isEmpty()) {
            platform::Messages::erro(u"O veículo informado não existe cadastrado no módulo patrimonial!"_s);
            edtVeiculo->setFocus(Qt::OtherFocusReason);
            for (QWidget* w : {static_cast<QWidget*>(edtMarca), static_cast<QWidget*>(edtPlaca),
                               static_cast<QWidget*>(edtUfPlaca), static_cast<QWidget*>(btnUfPlaca),
                               static_cast<QWidget*>(edtPlacaCarreta)})
                w->setEnabled(true);
            return;
        }
        define("DESCRICAO_VEICULO", descricao);
        // With a fleet vehicle the fields in between are filled and closed, so the focus skips to
        // the plate's city, the next one to be typed.
        if (isVisible()) edtCidadePlaca->setFocus(Qt::OtherFocusReason);
        const platform::Result r = banco().exec(u"SELECT substr(m.descricao, 1, 15), e.placa, e.uf, e.placa_carreta "
                                                "  FROM tulva_fro.equipamento e LEFT JOIN tulva_fro.marca m ON m.id_marca = e.id_marca "
                                                " WHERE e.codigo_equipamento = :codigo LIMIT 1"_s,
                                                {{u"codigo"_s, codigo}});
        // The data are copied into the bill, so a later change in the fleet's register does not
        // reach it until this exit runs again.
        if (r.rowCount()) {
            define("MARCA_VEICULO", r.value(0, 0));
            define("PLACA", r.value(0, 1));
            define("UF_PLACA_V", r.value(0, 2));
            define("PLACA_CARRETA", r.value(0, 3));
        }
    }
    HabilitaBotoesVeiculo();
}

// The vehicle's own fields are typed only while no fleet vehicle is chosen; the plate's city stays
// editable either way.
void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo()
{
    // Decided from the field, so the result is the same when called from FormShow, where
    // VeiculoExit is not run, as after a vehicle is chosen.
    const bool manual = nulo(valor("CODIGO_VEICULO"));
    for (platform::DBEdit* e : {edtMarca, edtPlaca, edtUfPlaca, edtPlacaCarreta}) frame::HabilitaCampo(e, manual);
    btnUfPlaca->setEnabled(manual);
    frame::HabilitaCampo(edtCidadePlaca, true);
    btnCidadePlaca->setEnabled(true);
}

// Accepts an empty state. One that tulva_mat.estado does not know brings a message and the focus
// back, but the text stays in the field for the user to correct.
void TF_Fretes_CTRC_Detalhe::UfPlacaExit()
{
    const QVariant uf = valor("UF_PLACA_V");
    if (nulo(uf)) return;
    if (frame::BuscaValor(banco(), u"tulva_mat.estado"_s, u"nome"_s, u"uf"_s, uf).isNull()) {
        platform::Messages::informacao(u"Unidade de Federação não localizada! Verifique se foi informada corretamente."_s);
        edtUfPlaca->setFocus(Qt::OtherFocusReason);
    }
}

// Common work of the three city boxes: looks up the code held in one field and writes name and
// state to two others. An empty or unknown code clears both, so no name stays beside a code it
// does not belong to.
void TF_Fretes_CTRC_Detalhe::cidade(const char* campo, const char* descricao, const char* uf)
{
    const platform::Result r = banco().exec(u"SELECT c.descricao, c.uf FROM tulva_fin.cidade c WHERE c.codigo_cidade = :c"_s,
                                            {{u"c"_s, valor(campo)}});
    define(descricao, r.rowCount() ? r.value(0, 0) : QVariant());
    define(uf, r.rowCount() ? r.value(0, 1) : QVariant());
}

// The three differ only in their fields. Name and state are for display beside the code; the code
// is what the save checks read for collection and delivery.
void TF_Fretes_CTRC_Detalhe::CidadePlacaExit() { cidade("ID_CIDADE_PLACA", "CIDADE_PLACA", "UF_PLACA"); }
void TF_Fretes_CTRC_Detalhe::ColetaExit() { cidade("ID_CIDADE_COLETA", "CIDADE_COLETA", "UF_COLETA"); }
void TF_Fretes_CTRC_Detalhe::EntregaExit() { cidade("ID_CIDADE_ENTREGA", "CIDADE_ENTREGA", "UF_ENTREGA"); }

void TF_Fretes_CTRC_Detalhe::MotoristaExit()
{
    // No driver, or one without an entity, gives null and clears the name. No message is shown
    // here.
    define("NOME_MOTORISTA", banco().scalar(u"SELECT e.nome FROM tulva_rh.funcionario f "
                                            "LEFT JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade "
                                            "WHERE f.codigo_funcionario = :c"_s,
                                            {{u"c"_s, valor("CODIGO_MOTORISTA")}}));
}

void TF_Fretes_CTRC_Detalhe::TransportadoraExit()
{
    // Same approach as the driver's name, by the carrier's sequence number.
    define("RAZAO_SOCIAL_TRANSPORTADORA", frame::BuscaValor(banco(), u"tulva_ven.transportadora"_s, u"razao_social"_s,
                                                            u"sequencial_transportadora"_s, valor("TRANSPORTADORA")));
}

void TF_Fretes_CTRC_Detalhe::EmissaoExit()
{
    // Proposes the issue date as the return date only while there is none, so a return date
    // already typed is kept. Changing the issue date later does not move it. Q_FretesBeforePost
    // repeats the rule for a save in which this exit did not run.
    if (platform::isNull(valor("DATA_RETORNO"))) define("DATA_RETORNO", valor("DATA_EMISSAO"));
}

// ---------------------------------------------------------------------------------------------
// Cargo nature and CFOP

void TF_Fretes_CTRC_Detalhe::NaturezaExit()
{
    // Shows the nature's description and, when the nature differs from the one the bill was shown
    // with, looks the CFOP up again.
    const QVariant natureza = valor("ID_NATUREZA_CARGA");
    if (nulo(natureza)) {
        platform::Messages::informacao(u"A Natureza da Carga é de preenchimento Obrigatório!"_s);
        // While the form is not visible there is no page to turn and no box to focus, so only the
        // message is given.
        if (isVisible()) {
            PageControl1->setCurrentWidget(TS_NotaFiscal);
            edtNatureza->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    define("DESCRICAO_NATUREZA", frame::BuscaValor(banco(), u"tulva_pec.natureza_carga"_s, u"descricao"_s, u"id_natureza_carga"_s,
                                                   natureza));
    // Example: a bill shown with nature 4 and left at 4 keeps its CFOP, even one typed by hand;
    // changed to 7, it gets the one of its route. The comparison is with the value at show, which
    // is not renewed, so each exit with 7 looks it up again.
    if (platform::textOf(natureza) != platform::textOf(naturezaNoShow_)) Frete_Natureza_Operacao();
}

// Proposes the CFOP of the route from sender's state to recipient's state. Who pays and the two
// states must first pass RecusaNaturezaOperacao; a refusal is shown and the CFOP stays as it was.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao()
{
    const QString ufRemetente = valor("UF_REMETENTE").toString();
    const QString ufDestinatario = valor("UF_DESTINATARIO").toString();
    if (const std::optional<QString> recusa = RecusaNaturezaOperacao(valor("QUEMPAGA"), ufRemetente, ufDestinatario)) {
        platform::Messages::padrao(*recusa, QMessageBox::NoIcon);
        return;
    }
    // The inner joins demand that both states exist in tulva_mat.estado. Of several rows for one
    // route, the lowest id_natureza_operacao_frete wins, as only the first is read. The states are
    // bound trimmed, so blanks around them do not hide a match.
    const platform::Result r = banco().exec(u"SELECT n.codigo_natureza_operacao, er.codigo_regiao_uf, ed.codigo_regiao_uf "
                                            "  FROM tulva_ven.natureza_operacao_frete n "
                                            "  JOIN tulva_mat.estado er ON er.uf = n.uf_remetente "
                                            "  JOIN tulva_mat.estado ed ON ed.uf = n.uf_destinatario "
                                            " WHERE n.uf_remetente = :uf_remetente AND n.uf_destinatario = :uf_destinatario "
                                            " ORDER BY n.id_natureza_operacao_frete"_s,
                                            {{u"uf_remetente"_s, ufRemetente.trimmed()}, {u"uf_destinatario"_s, ufDestinatario.trimmed()}});
    // A route without a row leaves the CFOP untouched, typed or from before.
    if (r.rowCount()) define("CODIGO_NATUREZA_OPERACAO", TextoCFOP(r.value(0, 0)));
}

// ---------------------------------------------------------------------------------------------
// Price, freight value, ICMS and totals

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter() { precoNaEntrada_ = valor("ID_PRECO_FRETE"); }

// Validates the price, takes its value per ton, its type and in some cases its toll, then
// recalculates freight value and totals.
void TF_Fretes_CTRC_Detalhe::PrecoFreteExit()
{
    // The flag is used up by the first call, whatever that call finds, including an empty price.
    // FormShow sets it again for each bill.
    const bool primeira = std::exchange(primeiraVezPreco_, false);
    const QVariant preco = valor("ID_PRECO_FRETE");
    // Without a price the value per ton becomes 0, which keeps ValorFreteEnter from calculating:
    // the freight value is then the user's. The totals are not recalculated here.
    if (Vazio(preco)) {
        valorTonelada_ = 0;
        lblValorTonelada->setText(platform::formatNumber(u"###,##0.00"_s, 0));
        lblDescricaoPreco->clear();
        return;
    }
    const platform::Result r = banco().exec(u"SELECT p.valor_frete, p.complemento_cidade, p.tipo_frete, p.valor_pedagio "
                                            "  FROM tulva_pec.preco_frete p "
                                            " WHERE p.id_preco_frete = :preco AND p.codigo_empresa = :empresa"_s,
                                            {{u"preco"_s, preco}, {u"empresa"_s, registro_->Empresa()}});
    // The price must belong to the register's company. An id of another company is refused like
    // one that does not exist, and the field is emptied, so the bill cannot keep it.
    if (r.rowCount() == 0) {
        platform::Messages::erro(u"Código preço frete inválido"_s);
        define("ID_PRECO_FRETE", QVariant());
        valorTonelada_ = 0;
        lblDescricaoPreco->clear();
        lblValorTonelada->clear();
        if (isVisible()) edtPrecoFrete->setFocus(Qt::OtherFocusReason);
        return;
    }
    valorTonelada_ = platform::valueOrZero(r.value(0, 0));
    lblDescricaoPreco->setText(r.value(0, 1).toString());
    // The price decides the type of freight, over whatever rgTipoPreco held.
    define("TIPO_PRECO", r.value(0, 2));
    // A price chosen after the first one copies its toll; the same price entered again, or the
    // price an existing bill opens with, leaves the toll typed.
    if (!primeira && platform::textOf(preco) != platform::textOf(precoNaEntrada_))
        define("VALOR_PEDAGIO", platform::valueOrZero(r.value(0, 3)));
    lblValorTonelada->setText(platform::formatNumber(u"###,##0.00"_s, valorTonelada_));
    if (isVisible()) edtValorFrete->setFocus(Qt::OtherFocusReason);
    // Called outright, since the focus moves only on a visible form and the box's entry handler
    // cannot be counted on. Freight value first, then totals, because Calcula_Total reads the
    // VALOR_SUBTOTAL just written.
    ValorFreteEnter();
    Calcula_Total();
}

// Calculates the freight value from weight and price per ton. It runs on entering the box, which
// takes in a weight typed after the price was chosen.
void TF_Fretes_CTRC_Detalhe::ValorFreteEnter()
{
    const double peso = platform::valueOrZero(valor("PESO_FRETE"));
    // Both must be above zero. Otherwise the value typed is kept: that is how a bill without a
    // price, or without a weight yet, carries a freight value.
    if (valorTonelada_ > 0 && peso > 0)
        define("VALOR_SUBTOTAL", ValorDoFrete(peso, valorTonelada_, platform::valueOrZero(valor("VALOR_SUBTOTAL"))));
}

// Gathers the parts from the row, a null counting as 0, and writes base and total as CalculaTotal
// gives them. VALOR_ICMS is one of the parts, while AliquotaExit derives it from the base; after a
// change of rate the total is therefore right only once this has run again.
void TF_Fretes_CTRC_Detalhe::Calcula_Total()
{
    Composicao c;
    c.subtotal = platform::valueOrZero(valor("VALOR_SUBTOTAL"));
    c.secCat = platform::valueOrZero(valor("VALOR_SEC_CAT"));
    c.despesas = platform::valueOrZero(valor("VALOR_DESPESAS"));
    c.pedagio = platform::valueOrZero(valor("VALOR_PEDAGIO"));
    c.outros = platform::valueOrZero(valor("VALOR_OUTROS"));
    c.icms = platform::valueOrZero(valor("VALOR_ICMS"));
    // The company's parameter tells whether the payer of the service bears the ICMS. It is read at
    // each calculation, so it follows the register's company.
    const Totais t = CalculaTotal(c, registro_->Parametros().icmsPagoTomador != 0);
    define("BASE_CALCULO", t.baseCalculo);
    define("VALOR_TOTAL", t.total);
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit()
{
    // As the boxes show a zero.
    const auto semValor = [](platform::TNumEdit* n) { return n->text().trimmed().isEmpty() || n->text().trimmed() == u"0,00"; };
    // With the base or the rate empty or zero nothing is written, and the ICMS keeps the value it
    // had.
    if (semValor(edtBaseCalculo) || semValor(edtAliquota)) return;
    // Uses the base as last written to the row, so the parts have to be calculated before the rate
    // is left. Calcula_Total runs as each part is left, which gives that order when the boxes are
    // followed downwards.
    define("VALOR_ICMS", ValorIcms(platform::valueOrZero(valor("BASE_CALCULO")), platform::valueOrZero(valor("ALIQUOTA"))));
}

// Opens the reduction rate only for a tax situation whose codigo_tipo_reducao is not 0. An empty
// situation, an unknown one and a null type all close it. The rate already in the bill is not
// cleared. The save derives situacaoComReducao by the same test.
void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit()
{
    const QVariant situacao = valor("SITUACAO_TRIBUTACAO_ICMS");
    const bool reducao = !nulo(situacao)
        && platform::valueOrZero(frame::BuscaValor(banco(), u"tulva_fis.situacao_tributaria"_s, u"codigo_tipo_reducao"_s,
                                                   u"codigo"_s, situacao)) != 0;
    frame::HabilitaCampo(edtAliquotaReducao, reducao);
}

// ---------------------------------------------------------------------------------------------
// Observation

void TF_Fretes_CTRC_Detalhe::ObservacaoPadraoClick()
{
    // Takes the text from the memo, so what was just typed counts before it has to be in the
    // field.
    const QString atual = mmObservacao->toPlainText();
    if (!CabeObservacaoPadrao(atual)) {
        platform::Messages::padrao(SemEspacoObservacao(), QMessageBox::NoIcon);
        return;
    }
    const QString padrao = banco().scalar(u"SELECT observacao_ctrc FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                          {{u"empresa"_s, registro_->Empresa()}}).toString();
    // Added below the text already there and cut at 200, the memo's own limit.
    // CabeObservacaoPadrao has been asked before, so that a full observation brings the message
    // instead of a line cut away.
    define("OBSERVACAO", AcrescentaLinha(atual, padrao).left(200));
}

void TF_Fretes_CTRC_Detalhe::ConservacaoClick()
{
    // Looks for chilled or frozen products in the transported outgoing note and takes one word.
    // Sorted by name, 'CONGELADO' comes before 'RESFRIADO', so a note with both counts as frozen.
    // The names are trimmed on both sides of the work, in the filter and in the result. No such
    // product gives an empty text.
    const QString primeira = banco().scalar(u"SELECT trim(tc.descricao) "
                                            "  FROM tulva_mat.nota_saida ns "
                                            "  JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida "
                                            "  JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                                            "  JOIN tulva_ven.tipo_conservacao tc ON tc.id_tipo_conservacao = p.id_tipo_conservacao "
                                            " WHERE ns.nota_saida = :nota AND trim(tc.descricao) IN ('RESFRIADO', 'CONGELADO') "
                                            " ORDER BY trim(tc.descricao) LIMIT 1"_s,
                                            {{u"nota"_s, valor("NOTA_SAIDA_TRANSPORTADA")}}).toString();
    // The sentence depends on that word and on whether the note is the company's own; it is added
    // as a further line under the 200 character limit.
    define("OBSERVACAO", AcrescentaLinha(mmObservacao->toPlainText(), CondicaoConservacao(primeira, valor("NOTA_PROPRIA").toInt()))
                             .left(200));
}

// ---------------------------------------------------------------------------------------------
// Notes

void TF_Fretes_CTRC_Detalhe::IncluiNotaClick()
{
    // A bill being typed is saved first: its notes need it stored.
    if (editando()) {
        // Grava ends the edit, so the row is put back in edit for the user to go on. A save check
        // that refuses stops here, and the note form does not open. From now on novo() is false:
        // later exits keep the stored addresses, and the next save also fills USUARIO_ALTERACAO
        // and ALTERADO.
        Grava();
        MainTable->edit();
    }
    nota_->NovoRegistro(*Q_Notas);
    // Runs whether or not a note was added, and replaces the working rows by those of the
    // database.
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::AlteraNotaClick()
{
    // The menu and the double click also lead here, so an empty list has to be tolerated: there
    // would be no current note to hand over.
    if (!Q_Notas->active() || Q_Notas->isEmpty()) return;
    nota_->AlteraRegistro(*Q_Notas);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::ExcluiNotaClick()
{
    if (!Q_Notas->active() || Q_Notas->isEmpty()) return;
    // The note form does the deletion, as it does the adding and the changing; this editor only
    // lists again afterwards.
    nota_->ExcluiRegistro(*Q_Notas);
    AbreNotas();
}

// ---------------------------------------------------------------------------------------------
// Save checks

void TF_Fretes_CTRC_Detalhe::focaCampo(Pagina pagina, const QString& campo)
{
    // The page is turned first, because a box on a hidden page cannot be seen to take the focus.
    if (pagina != PaginaNenhuma) PageControl1->setCurrentIndex(pagina);
    if (campo.isEmpty()) return;
    // Finds the box by its field and not by its name, so the table of checks needs to know only
    // field names. The first box bound to the field wins; the comparison ignores case. A field
    // without a box on that page leaves the focus where it is.
    for (QWidget* w : PageControl1->widget(pagina)->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<platform::DataAware*>(w); c && c->dataField().compare(campo, Qt::CaseInsensitive) == 0) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Runs before the bill is written: it collects the facts, puts them through the checks in order
// and, if none stops it, completes the row. The rules themselves are in ChecagensGravacao; here
// are only the values they need, the messages and the focus.
void TF_Fretes_CTRC_Detalhe::Q_FretesBeforePost()
{
    if (platform::isNull(valor("DATA_RETORNO"))) define("DATA_RETORNO", valor("DATA_EMISSAO"));
    const ParametrosFrete& p = registro_->Parametros();
    // The CFOP is text in the row. One that cannot be read as a number is bound as null, so
    // cfop_existe comes out false; a readable one is compared by its whole part.
    const std::optional<double> cfop = LeCFOP(valor("CODIGO_NATUREZA_OPERACAO").toString());
    // The answers are read by position below: 0 number in use, 1 reduction, 2 CFOP, 3 trip, 4
    // RNTRC, 5 registro 70. A column added in the middle of kSqlChecagens shifts those after it.
    // The statement has no FROM of its own, so it gives exactly one row.
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlChecagens), {
        {u"numero"_s, valor("NUMERO_CTRC")},
        {u"id"_s, valor("ID_FRETE_CTRC")},
        {u"da_empresa"_s, NumeracaoDaEmpresa(p)},
        {u"empresa"_s, registro_->Empresa()},
        {u"situacao"_s, valor("SITUACAO_TRIBUTACAO_ICMS")},
        {u"cfop"_s, cfop ? QVariant(*cfop) : QVariant()},
        {u"viagem"_s, valor("ID_VIAGEM_TRANSPORTADORA")},
        {u"motorista"_s, valor("CODIGO_MOTORISTA")},
        {u"placa"_s, valor("PLACA")},
        {u"veiculo"_s, valor("CODIGO_VEICULO")},
    });
    DadosGravacao d;
    d.utilizaCte = p.utilizaCte == 1;
    d.numero = valor("NUMERO_CTRC");
    d.dataEmissao = valor("DATA_EMISSAO");
    // Empty when no other bill has the number; otherwise the text naming the oldest one by issue
    // date. The bill's own id is left out of the search, so saving it again does not collide with
    // itself.
    d.numeroEmUso = r.value(0, 0).toString();
    d.cidadeColeta = valor("ID_CIDADE_COLETA");
    d.totalFatura = valor("TOTAL_FATURA");
    d.cidadeEntrega = valor("ID_CIDADE_ENTREGA");
    d.remetente = valor("ID_ENTIDADE_REMETENTE");
    d.destinatario = valor("ID_ENTIDADE_DESTINATARIO");
    d.situacaoTributaria = valor("SITUACAO_TRIBUTACAO_ICMS");
    // The subselect turns a null reduction type into 0, so a null here can only mean that the
    // situation was not found. An empty situation passes as existing, which keeps "not filled in"
    // apart from "unknown".
    d.situacaoTributariaExiste = nulo(d.situacaoTributaria) || !r.value(0, 1).isNull();
    d.situacaoComReducao = platform::valueOrZero(r.value(0, 1)) != 0;
    d.aliquotaReducao = valor("ALIQUOTA_REDUCAO");
    d.cfop = valor("CODIGO_NATUREZA_OPERACAO");
    d.quemPaga = valor("QUEMPAGA");
    d.veiculo = valor("CODIGO_VEICULO");
    d.naturezaCarga = valor("ID_NATUREZA_CARGA");
    d.cfopExiste = r.value(0, 2).toBool();
    d.viagem = valor("ID_VIAGEM_TRANSPORTADORA");
    d.viagemConfere = r.value(0, 3).toBool();
    // Null means that no vehicle was found, or none was given, and counts as a missing RNTRC; the
    // vehicle itself is passed on in d.veiculo for the check to weigh.
    d.rntrcVazio = r.value(0, 4).isNull() || r.value(0, 4).toBool();
    // Null, when the company has no freight category, reads as false.
    d.registro70 = r.value(0, 5).toBool();
    d.serieNfTransportada = valor("SERIE_NF_TRANSPORTADA");
    d.emissaoNfTransportada = valor("EMISSAO_NF_TRANSPORTADA");
    d.totalNfTransportada = valor("TOTAL_NF_TRANSPORTADA");
    d.modeloNfTransportada = valor("MODELO_NF_TRANSPORTADA");

    const std::vector<Checagem>& checagens = ChecagensGravacao();
    // Each round asks for the next check that applies, beginning after the last one. If check 3 is
    // a question and the user says yes, the search goes on from 4, so no question comes twice and
    // the later checks are still made.
    for (int i = ProximaChecagem(d); i >= 0; i = ProximaChecagem(d, i + 1)) {
        const Checagem& c = checagens[i];
        const QString texto = MensagemChecagem(c, d);
        if (c.tipo == platform::MessageKind::Confirmacao) {
            // Only a confirmation can be passed. Errors and plain information fall through to the
            // focus and the abort, as does a question answered no.
            if (platform::Messages::confirmacao(texto)) continue;
        } else if (c.tipo == platform::MessageKind::Erro) {
            platform::Messages::erro(texto);
        } else {
            platform::Messages::informacao(texto);
        }
        // The box is focused before the abort, since nothing after it is meant to run. The row is
        // not written and stays in edit, with what the user typed.
        focaCampo(c.pagina, c.campo);
        platform::abortSilently();
    }
    // What the save writes besides the user's values.
    if (!platform::isNull(valor("OBSERVACAO"))) define("OBSERVACAO", valor("OBSERVACAO").toString().toUpper());
    // The company always comes from the register, for new and changed bills alike; the editor has
    // no box for it.
    define("CODIGO_EMPRESA", registro_->Empresa());
    if (!novo()) {
        define("USUARIO_ALTERACAO", frame::UsuarioBanco(banco()));
        define("ALTERADO", 1);
    }
}

} // namespace tulva::integrations::freight
