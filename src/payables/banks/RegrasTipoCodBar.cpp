// The barcode types and field layouts of a bank: the default check, deletion and copy in one
// unit, the field-name check, the next order and the modality window's type edits as a table.
#include "payables/banks/RegrasTipoCodBar.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Keeps a bank's barcode types (tipo_codbar) and their field layouts (config_boleto) consistent
// and serves the windows that edit and use them. Types and fields are deleted or copied together
// inside one transaction, and a bank's default type is looked up and checked against duplicates.
// For the modality window, a table lists the controls of each bank page, and BotaoTipoCodBar and
// SaiTipoCodBar return what the window should do instead of touching its controls. The caller
// supplies the connection throughout.
const QString kPadraoDuplicado =
    u"Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."_s;

// Returns 0 when the bank has no default type. A null or blank code is answered before the query,
// since blank text cannot be cast to numeric. Should several defaults exist, the lowest id wins,
// which keeps the answer stable.
double BuscaTipoCodBarPadrao(platform::Connection& banco, const QVariant& codigoBanco)
{
    if (codigoBanco.isNull() || codigoBanco.toString().trimmed().isEmpty()) return 0;
    const QVariant tipo = banco.scalar(uR"(
SELECT id_tipo_codbar FROM tulva_fin.tipo_codbar
 WHERE codigo_banco = CAST(:banco AS numeric) AND codigo_barra_padrao = 1
 ORDER BY id_tipo_codbar LIMIT 1)"_s,
                                       {{u"banco"_s, codigoBanco}});
    return tipo.isNull() ? 0.0 : tipo.toDouble();
}

// Asks whether another type of the bank is the default. IS DISTINCT FROM treats a null id, as for
// a type without one yet, as different from every row; with <> the comparison would be null and
// nothing would be found. If type 7 is the default, checking 7 gives false, while checking 8 or
// null gives true.
bool ExisteCodBarPadrao(platform::Connection& banco, const QVariant& codigoBanco, const QVariant& idTipoCodBar)
{
    return banco
        .scalar(uR"(
SELECT EXISTS (SELECT 1 FROM tulva_fin.tipo_codbar
                WHERE codigo_banco = :banco AND codigo_barra_padrao = 1
                  AND id_tipo_codbar IS DISTINCT FROM CAST(:tipo AS numeric)))"_s,
                {{u"banco"_s, codigoBanco}, {u"tipo"_s, idTipoCodBar}})
        .toBool();
}

// Recognises the database's own rejection of a second default, which can still come after
// ExisteCodBarPadrao said no if another session saved in between. 23505 is PostgreSQL's code for a
// unique violation; the name in the message separates this one from other unique keys, so renaming
// that constraint or index would stop the match.
bool RecusaPadraoDuplicado(const std::exception& erro)
{
    const auto* e = dynamic_cast<const platform::DatabaseError*>(&erro);
    return e && e->sqlState() == u"23505"_s && QString::fromUtf8(erro.what()).contains(u"tipo_codbar_padrao"_s);
}

// Counts the type's fields of whatever tipo, unlike ProximaOrdemConfig, which looks at tipo 0
// alone.
int CamposDoTipo(platform::Connection& banco, const QVariant& idTipoCodBar)
{
    return banco.scalar(u"SELECT count(*) FROM tulva_fin.config_boleto WHERE id_tipo_codbar = :tipo"_s,
                        {{u"tipo"_s, idTipoCodBar}})
        .toInt();
}

void ExcluiTipoCodBar(platform::Connection& banco, const QVariant& idTipoCodBar)
{
    platform::Transaction unidade(banco);
    // The fields go first, so no config_boleto row points at a type already gone. If either
    // statement throws, the commit is not reached.
    banco.exec(u"DELETE FROM tulva_fin.config_boleto WHERE id_tipo_codbar = :tipo"_s, {{u"tipo"_s, idTipoCodBar}});
    banco.exec(u"DELETE FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = :tipo"_s, {{u"tipo"_s, idTipoCodBar}});
    unidade.commit();
}

// The copy gets a new id and is never the default (flag 0), so it cannot clash with a default the
// target bank already has. Returns the new id, or a null variant when the source type does not
// exist.
QVariant CopiaTipoCodBar(platform::Connection& banco, const QVariant& idTipoOrigem, const QVariant& bancoDestino)
{
    platform::Transaction unidade(banco);
    const auto novo = banco.exec(uR"(
INSERT INTO tulva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
SELECT nextval('tulva_fin.sq_tipo_codbar'), :destino, t.descricao, 0
  FROM tulva_fin.tipo_codbar t
 WHERE t.id_tipo_codbar = :origem
RETURNING id_tipo_codbar)"_s,
                                 {{u"destino"_s, bancoDestino}, {u"origem"_s, idTipoOrigem}});
    // No source row means the insert added nothing, so there is nothing to undo and the fields are
    // not attempted.
    if (novo.rowCount() == 0) {
        unidade.commit();
        return {};
    }
    const QVariant id = novo.value(0, 0);
    // The fields take the new type's id and the target bank, while order, position, size and tipo
    // are carried over unchanged. Using the source's bank code here would leave the fields at odds
    // with their type.
    banco.exec(uR"(
INSERT INTO tulva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
                                     posicao, tamanho, tipo)
SELECT nextval('tulva_fin.sq_config_boleto'), :novo, :destino, c.ordem, c.descricao, c.nome_campo, c.posicao, c.tamanho, c.tipo
  FROM tulva_fin.config_boleto c
 WHERE c.id_tipo_codbar = :origem
 ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto)"_s,
               {{u"novo"_s, id}, {u"destino"_s, bancoDestino}, {u"origem"_s, idTipoOrigem}});
    unidade.commit();
    return id;
}

// Continues after the highest order among the fields with tipo 0 and does not fill gaps: orders 1,
// 2 and 5 give 6. A type without such fields starts at 1.
int ProximaOrdemConfig(platform::Connection& banco, const QVariant& idTipoCodBar)
{
    return banco.scalar(uR"(
SELECT coalesce(max(ordem), 0) + 1 FROM tulva_fin.config_boleto WHERE id_tipo_codbar = :tipo AND tipo = 0)"_s,
                        {{u"tipo"_s, idTipoCodBar}})
        .toInt();
}

// Only the column name is put in capitals, not the parameter, so the caller must pass nome in
// upper case or an existing column is reported as missing.
bool CampoDaModalidade(platform::Connection& banco, const QString& nome)
{
    return banco.scalar(uR"(
SELECT EXISTS (SELECT 1 FROM information_schema.columns
                WHERE table_schema = 'tulva_fin' AND table_name = 'titulo_pagar_modalidade'
                  AND upper(column_name) = :nome))"_s,
                        {{u"nome"_s, nome}})
        .toBool();
}

// Lists the same columns CampoDaModalidade checks, already in capitals, so a name picked here
// passes that check. The order is that of the table.
const QString kSqlCamposModalidade = uR"(
SELECT upper(column_name) AS "Nome do Campo"
  FROM information_schema.columns
 WHERE table_schema = 'tulva_fin' AND table_name = 'titulo_pagar_modalidade'
 ORDER BY ordinal_position)"_s;

// BotaoTipoCodBar binds :banco only; :wordsearch is left to the search that runs the statement. As
// the description is put in capitals, the pattern must be too.
const QString kSqlTiposDoBanco = uR"(
SELECT /* PRG #6018 */ t.descricao AS "Descrição", t.id_tipo_codbar AS "Código"
  FROM tulva_fin.tipo_codbar t
 WHERE t.codigo_banco = :banco
   AND upper(t.descricao) LIKE :wordsearch
 ORDER BY t.descricao)"_s;

// The type has to belong to the given bank: an id that exists under another bank gives empty text,
// just as an unknown one does.
QString DescricaoTipoDoBanco(platform::Connection& banco, const QVariant& idTipoCodBar, const QVariant& bancoFornecedor)
{
    return banco
        .scalar(u"SELECT descricao FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = :tipo AND codigo_banco = :banco"_s,
                {{u"tipo"_s, idTipoCodBar}, {u"banco"_s, bancoFornecedor}})
        .toString();
}

// The control names must equal the object names in the window, since the functions below hand them
// on as text. The first nine rows end in true, so a failed description lookup is ignored there;
// the last four end in false and have it reported.
const std::array<MembroTipoCodBar, 13> kMembrosTipoCodBar = {{
    {"Banco do Brasil", "dbtTipoCodBarBB", "psqTipoCodBarBB", "lblTipoCodBarBB", "dbtCodBancoFornBB",
     F3TipoCodBar::TipoHabilitado, true},
    {"Bradesco", "dbtTipoCodBar", "psqTipoCodBar", "lblTipoCodBar", "edBanco", F3TipoCodBar::BotaoHabilitado, true},
    {"HSBC", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", "lblTipoCodBarHSBC", "DBEdit13", F3TipoCodBar::BotaoHabilitado, true},
    {"Banco Real", "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal", "dbtCodBancoFornReal",
     F3TipoCodBar::BotaoHabilitado, true},
    {"Unibanco", "dbtTipoCodBarUnb", "psqTipoCodBarUnb", "lblTipoCodBarUnb", "dbtCodBancoFornUnb",
     F3TipoCodBar::BotaoHabilitado, true},
    {"CitiBank", "dbtTipoCodBarCtb", "psqTipoCodBarCtb", "lblTipoCodBarCtb", "dbtCodBancoFornCtb",
     F3TipoCodBar::BotaoHabilitado, true},
    {"Itaú", "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau", "dbtCodBancoFornItau",
     F3TipoCodBar::BotaoHabilitado, true},
    {"Santander", "dbtTipoCodBarSantander", "psqTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander",
     F3TipoCodBar::BotaoHabilitado, true},
    {"Bradesco CNAB 240", "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", "lblTipoCodBarBradesco",
     "dbtCodBancoFornBradesco", F3TipoCodBar::BotaoHabilitado, true},
    {"SICOOB", "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob",
     F3TipoCodBar::Nenhum, false},
    {"Sofisa", "edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa",
     "edtSofisaBancoFornecedorTT", F3TipoCodBar::BotaoVisivel, false},
    {"Banrisul", "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul",
     "edtBanrisulBancoFornecedorTT", F3TipoCodBar::BotaoVisivel, false},
    {"Safra", "edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT",
     F3TipoCodBar::BotaoVisivel, false},
}};

// Handles leaving the type edit. Without a supplier bank it returns only the warning, with no
// query and no request to rebuild the grid.
SaidaTipoCodBar SaiTipoCodBar(platform::Connection& banco, const MembroTipoCodBar& membro, const QVariant& bancoFornecedor,
                              const QVariant& idTipoCodBar)
{
    SaidaTipoCodBar s;
    if (bancoFornecedor.isNull() || bancoFornecedor.toString().trimmed().isEmpty()) {
        s.advertencia = u"Informe o banco do fornecedor/pagamento para continuar!"_s;
        return s;
    }
    // The grid is rebuilt whether or not the description was found.
    s.remontaGrid = true;
    try {
        s.rotulo = DescricaoTipoDoBanco(banco, idTipoCodBar, bancoFornecedor);
    } catch (const std::exception&) {
        s.rotulo.clear();
        // The exception is stored rather than thrown, so the caller still receives the cleared
        // label and the grid request and can raise the error afterwards.
        if (!membro.ignoraErros) s.erro = std::current_exception();
    }
    return s;
}

// Handles the lookup button without touching the database. Without a supplier bank the focus goes
// to the bank edit and no search is requested; otherwise it goes to the type edit and the
// statement is returned with its bank bound.
PesquisaTipoCodBar BotaoTipoCodBar(const MembroTipoCodBar& membro, const QVariant& bancoFornecedor)
{
    PesquisaTipoCodBar p;
    if (bancoFornecedor.isNull() || bancoFornecedor.toString().trimmed().isEmpty()) {
        p.foco = QString::fromLatin1(membro.bancoFornecedor);
        return p;
    }
    p.foco = QString::fromLatin1(membro.tipo);
    p.pesquisa = true;
    p.sql = kSqlTiposDoBanco;
    p.parametros = {{u"banco"_s, bancoFornecedor}};
    return p;
}

} // namespace tulva::payables::banks
