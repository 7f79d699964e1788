// The homologation key of a boleto pair (account, charge species), whatever settings it is made of.
#include "frame/Homologacao.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QDateTime>

namespace tulva::frame {

namespace {

// The version as a QString, ready to be compared with the record's version and stored in it.
const QString kVersao = QString::fromLatin1(kVersaoChaveHomologacao);

// The kind varies with the caller, but the icon is the warning one for both kinds used here.
void Mensagem(const QString& texto, platform::MessageKind tipo)
{
    platform::MessageRequest pedido;
    pedido.text = texto;
    pedido.kind = tipo;
    pedido.icon = QMessageBox::Warning;
    platform::Messages::show(pedido);
}

} // namespace

// The check comes before the field is looked up, so a dataset without a current row gives an empty
// text and its place in the key can still be filled.
QString TextoChave(const platform::Dataset& dados, const char* coluna)
{
    if (!dados.active() || dados.isEmpty()) return {};
    return dados.field(QString::fromLatin1(coluna)).asString();
}

double NumeroChave(const platform::Dataset& dados, const char* coluna)
{
    return dados.field(QString::fromLatin1(coluna)).asFloat();
}

// Any value other than empty or "0" counts as homologated. LeHomologacaoBoleto turns Null into an
// empty text, so a row never marked is in homologation too.
bool EmHomologacao(const THomologacaoBoleto& registro)
{
    return registro.Homologado.isEmpty() || registro.Homologado == u"0";
}

// The definition's four columns are read under fixed aliases, so the code below is the same for
// every definition. The title and the remittance are not read here: the caller fills them in
// before Examina, which writes them to the history and the divergences.
THomologacaoBoleto LeHomologacaoBoleto(platform::Connection& banco, const DefinicaoChaveHomologacao& definicao,
                                       double contaCorrente, double especieCobranca)
{
    THomologacaoBoleto r;
    // The column names are the definition's own constants, never a value.
    const auto linhas = banco.exec(QStringLiteral(R"(
        SELECT id_homologacao_boleto, homologado, %1 AS chave, %2 AS data_chave, %3 AS usuario_chave,
               %4 AS versao_chave, id_especie_cobranca, sequencial_conta_corrente
          FROM tulva_fin.homologacao_boleto
         WHERE id_especie_cobranca = :especie
           AND sequencial_conta_corrente = :conta)")
                                       .arg(definicao.colunaChave, definicao.colunaData, definicao.colunaUsuario,
                                            definicao.colunaVersao),
                                   {{QStringLiteral("especie"), especieCobranca}, {QStringLiteral("conta"), contaCorrente}});
    // The default record has id 0 and an empty Homologado, so EmHomologacao answers true for a
    // pair that has no row.
    if (linhas.rowCount() == 0) return r;
    // Null becomes an empty text, which is what the later tests for a missing key, version or
    // homologation mark look for.
    const auto valor = [&](const char* coluna) {
        const QVariant v = linhas.value(0, QString::fromLatin1(coluna));
        return v.isNull() ? QString() : v.toString();
    };
    r.Id_homologacao_boleto = linhas.value(0, QStringLiteral("id_homologacao_boleto")).toDouble();
    r.Homologado = valor("homologado");
    r.Chave = valor("chave");
    r.Data_chave = valor("data_chave");
    r.Usuario_chave = valor("usuario_chave");
    r.Versao_chave = valor("versao_chave");
    r.Id_especie_cobranca = linhas.value(0, QStringLiteral("id_especie_cobranca")).toDouble();
    r.Sequencial_conta_corrente = linhas.value(0, QStringLiteral("sequencial_conta_corrente")).toDouble();
    return r;
}

// The definition is copied, but the connection is kept by reference and must outlive the check. A
// number taken from a sequence is not given back by a rollback, so RegravaDivergenciasHomologacao
// can still use it after the caller has undone its work.
VerificacaoChaveHomologacao::VerificacaoChaveHomologacao(platform::Connection& banco, const DefinicaoChaveHomologacao& definicao)
    : banco_(banco), definicao_(definicao)
{
    numero_ = banco_.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_verificacao_homologacao')")).toDouble();
}

// The record is kept as a member because the methods called from here take the account, species,
// title and version from it. The outcome is either a stored key or divergence rows, never both.
void VerificacaoChaveHomologacao::Examina(THomologacaoBoleto registro, const QString& chave)
{
    registro_ = std::move(registro);
    // The missing version is filled in before the branches, since both the test below and the
    // UPDATE that stores the key rely on it.
    if (registro_.Versao_chave.isEmpty() || registro_.Versao_chave == u"0") registro_.Versao_chave = kVersao;
    const bool versaoConstruida = registro_.Versao_chave == kVersao;

    if (EmHomologacao(registro_)) {
        // Suppose the record has version "2" and "1" is built here. With outraVersaoDiverge the
        // version becomes "1" and the key is stored; without it an empty key is stored and the
        // version stays "2".
        QString guardada = chave;
        if (!versaoConstruida) {
            if (definicao_.outraVersaoDiverge)
                registro_.Versao_chave = kVersao; // the key is stored in the version built here
            else
                guardada.clear(); // no key is built for another version
        }
        // An empty key is stored as it is, without enciphering. The reading side below mirrors
        // this by not deciphering an empty column.
        GravaChaveHomologacao(guardada.isEmpty() ? QString() : Criptografa(QStringLiteral("E"), guardada, QString()));
        Mensagem(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), platform::MessageKind::Advertencia);
        return;
    }
    if (!versaoConstruida) {
        // A key stored in a version this system does not build cannot be compared.
        if (definicao_.outraVersaoDiverge)
            GravaDivergenciaHomologacao(QStringLiteral("VERSÃO DA CHAVE DE HOMOLOGAÇÃO"), registro_.Versao_chave, kVersao);
        // The method ends here for either setting, so a key of another version yields one
        // divergence at most and its values are never compared.
        return;
    }
    const QString armazenada =
        registro_.Chave.isEmpty() ? QString() : Criptografa(QStringLiteral("D"), registro_.Chave, QString());
    // Only the stored side was enciphered; the current key arrives in clear. Both are split at the
    // same separator, so equal positions hold the same setting.
    ComparaChaveHomologacao(QuebraTexto(armazenada, QStringLiteral("|")), QuebraTexto(chave, QStringLiteral("|")));
}

// Values are matched by position alone, so a difference in number makes every later pair
// meaningless. That case is recorded as a single divergence and the comparison stops.
void VerificacaoChaveHomologacao::ComparaChaveHomologacao(const QStringList& armazenada, const QStringList& atual)
{
    if (armazenada.size() != atual.size()) {
        // The recorded quantities are one less than the sizes of the lists: lists of 13 and 14
        // parts are recorded as 12 and 13.
        GravaDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                    QString::number(armazenada.size() - 1), QString::number(atual.size() - 1));
        Mensagem(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                 platform::MessageKind::Erro);
        return;
    }
    // The sizes are equal at this point, so an index valid for one list is valid for the other.
    // The second bound keeps the index within the captions: with 10 captions and 11 parts, the
    // last part is not compared.
    for (qsizetype i = 0; i < atual.size() && i < definicao_.legendas.size(); ++i)
        if (armazenada[i] != atual[i]) GravaDivergenciaHomologacao(definicao_.legendas[i], armazenada[i], atual[i]);
}

// The account, species and title are copied into the entry, so a later Examina with another record
// does not change what is written again. The entry joins the list only after its insert, so an
// insert that throws is not remembered.
void VerificacaoChaveHomologacao::GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo)
{
    const Divergencia d{campo, antigo, novo, registro_.Sequencial_conta_corrente, registro_.Id_especie_cobranca,
                        registro_.Sequencial_titulo_receber};
    Insere(d);
    gravadas_.append(d);
}

// Calls Insere directly, because GravaDivergenciaHomologacao would append to the list being
// walked. The earlier rows must be gone, by rollback or deletion, or each divergence would stand
// twice under the number.
void VerificacaoChaveHomologacao::RegravaDivergenciasHomologacao()
{
    for (const Divergencia& d : gravadas_) Insere(d);
}

// The check's number goes into every row; counting, removing and reporting all select by it alone.
void VerificacaoChaveHomologacao::Insere(const Divergencia& d)
{
    banco_.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.divergencia_homologacao_boleto
               (id_verificacao, sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
                campo_alterado, valor_antigo, valor_novo)
        VALUES (:verificacao, :conta, :especie, :titulo, :campo, :antigo, :novo))"),
        {{QStringLiteral("verificacao"), numero_}, {QStringLiteral("conta"), d.conta}, {QStringLiteral("especie"), d.especie},
         {QStringLiteral("titulo"), d.titulo}, {QStringLiteral("campo"), d.campo}, {QStringLiteral("antigo"), d.antigo},
         {QStringLiteral("novo"), d.novo}});
}

void VerificacaoChaveHomologacao::GravaChaveHomologacao(const QString& cifrada)
{
    // The server's time and the user are read once, so the updated row and its history row carry
    // the same values.
    const QDateTime agora = DataServidor(banco_);
    const QString usuario = UsuarioBanco(banco_);
    // A version that is no number counts as the first.
    const int versao = platform::parseInt(registro_.Versao_chave).value_or(1);
    // The CASE changes homologado only when the record read had it empty; an existing "0" is kept.
    // The definition gives the column names, while all values are bound as parameters.
    banco_.execute(QStringLiteral(R"(
        UPDATE tulva_fin.homologacao_boleto
           SET %1 = :chave,
               homologado = CASE WHEN :vazio THEN '0' ELSE homologado END,
               %2 = :agora,
               %3 = :usuario,
               %4 = :versao
         WHERE id_homologacao_boleto = :id)")
                       .arg(definicao_.colunaChave, definicao_.colunaData, definicao_.colunaUsuario, definicao_.colunaVersao),
                   {{QStringLiteral("chave"), cifrada}, {QStringLiteral("vazio"), registro_.Homologado.isEmpty()},
                    {QStringLiteral("agora"), agora}, {QStringLiteral("usuario"), usuario}, {QStringLiteral("versao"), versao},
                    {QStringLiteral("id"), registro_.Id_homologacao_boleto}});
    // Each stored key adds a history row, so generating three times in homologation leaves three
    // rows. The cast gives the remittance a type even when it is Null, as it is for a boleto.
    banco_.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.historico_homologacao
               (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo,
                sequencial_titulo_receber, sequencial_remessa, usuario, data)
        VALUES (nextval('tulva_fin.sq_historico_homologacao'), :conta, :especie, :tipo, :titulo,
                CAST(:remessa AS numeric), :usuario, :agora))"),
        {{QStringLiteral("conta"), registro_.Sequencial_conta_corrente}, {QStringLiteral("especie"), registro_.Id_especie_cobranca},
         {QStringLiteral("tipo"), definicao_.tipo}, {QStringLiteral("titulo"), registro_.Sequencial_titulo_receber},
         {QStringLiteral("remessa"), registro_.Sequencial_remessa}, {QStringLiteral("usuario"), usuario},
         {QStringLiteral("agora"), agora}});
}

// Counts the rows in the table, not the list in memory. After a rollback the count is 0 although
// the list still holds the entries, until RegravaDivergenciasHomologacao writes them again.
int VerificacaoChaveHomologacao::Divergencias() const
{
    return banco_.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = :v"),
                         {{QStringLiteral("v"), numero_}}).toInt();
}

bool VerificacaoChaveHomologacao::ExisteDivergenciaHomologacao() const { return Divergencias() > 0; }

// Only the table is emptied. The list in memory stays, so writing again after this call would
// bring the same rows back.
void VerificacaoChaveHomologacao::LimpaDivergenciaHomologacao() { LimpaDivergenciasHomologacao(banco_, numero_); }

// Needs no check object, only its number, so it also works after the check has been destroyed.
// With no rows under the number it deletes nothing.
void LimpaDivergenciasHomologacao(platform::Connection& banco, double verificacao)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = :v"),
                  {{QStringLiteral("v"), verificacao}});
}

// The caller binds :VERIFICACAO to the number of the check, as Numero() gives it. The joins are
// inner ones, so a divergence is listed only when its account, title, company, species, agency and
// bank are all found. Account 1234 without a digit, named X, reads "1234- - X", and company 7 is
// shown as "(07)" before its name.
QString SqlDivergenciaHomologacao()
{
    // concat() passes over a Null part (an account without its digit, a bank without a name):
    // the description keeps the parts it has instead of becoming empty.
    return QStringLiteral(R"(
        SELECT d.sequencial_conta_corrente,
               concat(e.id_especie_cobranca, ' - ', e.descricao) AS especie_cobranca_descricao,
               d.sequencial_titulo_receber,
               concat('(', lpad(t.codigo_empresa::text, 2, '0'), ')', emp.razao_social) AS razao_social,
               concat(b.codigo_banco, ' - ', b.nome) AS banco_descricao,
               concat(a.codigo_agencia, ' - ', a.nome) AS agencia_descricao,
               concat(c.numero_conta, '-', c.digito_conta, ' - ', c.nome) AS conta_descricao,
               d.campo_alterado, d.valor_antigo, d.valor_novo
          FROM tulva_fin.divergencia_homologacao_boleto d
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = d.sequencial_conta_corrente
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
          JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
          JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = d.id_especie_cobranca
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE d.id_verificacao = :VERIFICACAO
         ORDER BY d.campo_alterado)");
}

} // namespace tulva::frame
