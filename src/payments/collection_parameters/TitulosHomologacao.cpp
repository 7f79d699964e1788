// The test titles of a boleto homologation: their values, numbering, generation in one unit,
// the boletos written into a folder, and their removal when the homologation is finalised.
#include "payments/collection_parameters/TitulosHomologacao.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/NossoNumero.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TrechoSQL.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cmath>

namespace tulva::payments {

namespace {

// Which titles are the account's test titles (alias t).
const char* const kTitulosDaConta = R"(t.homologacao = 1
       AND t.id_especie_cobranca = :ID_ESPECIE_COBRANCA
       AND coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) = :CONTA)";

// The account's remittances that carried its test titles (alias r).
const char* const kRemessasDaConta = R"(
      FROM tulva_fin.remessa r
     WHERE EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo it
                     JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = it.sequencial_titulo_receber
                    WHERE it.sequencial_remessa = r.sequencial_remessa
                      AND t.homologacao = 1
                      AND t.id_especie_cobranca = :ESPECIE
                      AND coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) = :CONTA)
       AND r.data_envio IS NOT NULL
       AND tulva.so_numero(r.nome_arquivo) <> ''
       AND r.sequencial_conta_corrente = :CONTA
       AND r.codigo_empresa = :EMPRESA
       AND coalesce(r.situacao, 'G') = 'G')";

// The payer's e-mail of a test boleto whose company has no finance e-mail.
const char* const kEmailPlugBoletoPadrao = "financeiro@example.com";

// The lock of the test titles' numbering, taken by every generation until its unit ends.
constexpr int kTravaTitulosHomologacao = 7573;

// Pairs a column of the general parameters with the message given when that column is null.
struct Parametro {
    const char* coluna;
    const char* mensagem;
};
// The order is the order of checking: with several columns null, the user is told of the first one
// listed here.
const Parametro kParametros[] = {
    {"N_PREFIXO_HOMOLOG", "Por Favor, informe o Prefixo na aba de Parametros Gerais."},
    {"CODIGO_CLIENTE_HOMOLOG", "Por Favor, informe o Código do Cliente na aba de Parametros Gerais."},
    {"CODIGO_AGENTE_HOMOLOG", "Por Favor, informe o Código do Agente na aba de Parametros Gerais."},
    {"CODIGO_MOEDA_HOMOLOG", "Por Favor, informe o Código da Moeda na aba de Parametros Gerais."},
    {"CONTA_CONTABIL_HOMOLOG", "Por Favor, informe a Conta Contábil na aba de Parametros Gerais."},
    {"QT_TITULOS_HOMOLOG", "Por Favor, informe a Quantidade de Títulos na aba de Parametros Gerais."},
};

// Hands the value over as a variant, so that a null column is bound as null and not turned into a
// zero or an empty text.
QVariant Valor(const platform::Dataset& d, const char* coluna) { return d.field(QString::fromLatin1(coluna)).value(); }

// Negative values become 0, which the fine and interest calculations below take as no charge.
double Positivo(const platform::Dataset& d, const char* coluna)
{
    const double v = d.field(QString::fromLatin1(coluna)).asFloat();
    return v > 0 ? v : 0;
}

} // namespace

// Needs :EMPRESA, :ID_ESPECIE_COBRANCA and :CONTA. The account condition looks at the
// correspondent column first, because ContaEmissao swaps the two accounts. If account 7 issues
// through account 9, its titles are stored with 9 as current account and 7 as correspondent, and
// are still found with :CONTA = 7.
QString SqlTitulosHomologacao()
{
    return QStringLiteral(R"(
        SELECT t.codigo_empresa, t.sequencial_titulo_receber, t.id_especie_cobranca, t.numero_titulo, t.codigo_cliente,
               t.data_vencimento, t.valor, t.data_emissao, t.usuario_criacao, t.id_integracao_plugboleto
          FROM tulva_fin.titulo_receber t
         WHERE t.codigo_empresa = :EMPRESA
           AND %1
         ORDER BY t.numero_titulo)")
        .arg(QString::fromLatin1(kTitulosDaConta));
}

// The statement reads the titles listed under key 66, so that list has to be filled beforehand.
// GeraTitulosHomologacao empties it and fills only key 10.
QString SqlPlugBoletoHomologacao()
{
    // The boleto title query over key 66, with the company's e-mail left to this statement, which
    // gives a placeholder address when the company has none (the service refuses a boleto
    // without one). The unnamed column is the title's due date plus five days, as the service's
    // test boletos have always carried it; no member reads it.
    using namespace boleto_issuing;
    const QString titulos = SqlBoletoPlugBoleto(true, CriterioTitulosPlugBoleto(), false);
    // Both texts go into one arg() call, which replaces the markers in a single pass. A percent
    // sign followed by a digit inside the inner query is therefore left as it is, which chained
    // calls would not ensure.
    return QStringLiteral(R"(
        SELECT q.*,
               coalesce(nullif(trim(emp.email_financeiro), ''), '%1') AS email_financeiro,
               '0000' AS endereco_numero_plugboleto, '00000000000' AS "SacadoCelular",
               '0000000000' AS "SacadoTelefone", '0' AS "TituloCodigoMulta", tr.data_vencimento + 5,
               '01' AS "TituloCodProtesto", '01' AS "TituloDocEspecie"
          FROM (%2) q
          JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = q.sequencial_titulo_receber
          JOIN tulva_fis.empresa emp ON emp.codigo_empresa = q.codigo_empresa
         ORDER BY q.sequencial_titulo_receber)")
        .arg(QString::fromLatin1(kEmailPlugBoletoPadrao), titulos);
}

// Needs :ESPECIE, :CONTA and :EMPRESA; the first is not named as in the titles' queries. The
// shared condition uses EXISTS, so a remittance carrying several test titles is listed once. One
// with a null situation counts as 'G'.
QString SqlRemessasHomologacao()
{
    return QStringLiteral(R"(
    SELECT r.sequencial_remessa AS "Remessa", r.numero_remessa AS "Número Remessa", r.data_envio AS "Data Envio",
           r.usuario AS "Usuário" %1
     ORDER BY r.data_envio DESC, r.numero_remessa)")
        .arg(QString::fromLatin1(kRemessasDaConta));
}

// The shared text ends inside its WHERE clause, which is why one more AND can be appended. A GROUP
// BY or ORDER BY added to that text would break this statement. It takes the same parameters as
// the list, plus :NUMERO.
QString SqlRemessaHomologacao()
{
    return QStringLiteral("SELECT r.sequencial_remessa, r.numero_remessa, r.data_envio, r.usuario, r.nome_arquivo %1 "
                          "AND r.numero_remessa = :NUMERO")
        .arg(QString::fromLatin1(kRemessasDaConta));
}

// An inactive or empty dataset gives the first message of the table. Only null counts as absent,
// so a quantity of 0 passes. An empty answer means that every column has a value.
QString ParametroHomologacaoAusente(const platform::Dataset& gerais)
{
    for (const Parametro& p : kParametros)
        if (!gerais.active() || gerais.isEmpty() || gerais.field(QString::fromLatin1(p.coluna)).isNull())
            return QString::fromUtf8(p.mensagem);
    return {};
}

// Takes what follows the separator and adds one: "HOM-12" gives 13, and so does "HOM/12" with "/"
// as separator. A number without any separator is read whole, so "25" gives 26. "HOM-" leaves
// nothing, which counts as 0 and gives 1.
int ParcelaSeguinteHomologacao(const QString& numero, const QString& separador)
{
    const QString sep = separador.isEmpty() ? QStringLiteral("-") : separador;
    // The hyphen is looked for first even when the company uses another separator; the company's
    // own is tried only when the number has no hyphen.
    qsizetype inicio = numero.indexOf(u'-');
    if (inicio < 0) inicio = numero.indexOf(sep);
    QString sufixo = inicio >= 0 ? numero.mid(inicio) : numero;
    sufixo.remove(u'-');
    sufixo.remove(sep);
    if (sufixo.isEmpty()) sufixo = QStringLiteral("0");
    // Letters left in the suffix end the generation with an error, since no next instalment can be
    // worked out from them.
    const std::optional<int> n = platform::parseInt(sufixo);
    if (!n) throw platform::Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(sufixo));
    return *n + 1;
}

// The upper bound is exclusive in Qt's bounded(), and the lower one must be below it.
// ValorTituloHomologacao keeps to this by not drawing when the two are equal.
int SorteioPadrao(int menor, int maior) { return QRandomGenerator::global()->bounded(menor, maior); }

// Draws a whole value between the account's fine and 50, whichever is the lower end. With the
// standard draw, a fine of 2 gives 2 to 49 and a fine of 80 gives 50 to 79. A fine of 50 gives
// exactly 50.
double ValorTituloHomologacao(double multaConta, const Sorteio& sorteio)
{
    // Rounded half to even, as the system has always rounded the fine here.
    const int multa = static_cast<int>(std::nearbyint(multaConta));
    const int menor = std::min(multa, 50);
    const int maior = std::max(multa, 50);
    // Equal ends would be an empty range for the draw, so the value is returned directly.
    return menor == maior ? menor : sorteio(menor, maior);
}

// Under method C the fine is a percentage and is turned into an amount: a title of 30 with a fine
// of 2 gets 0.60. Otherwise the account's figure is stored as it is. Zero or less gives 0.
double MultaTituloHomologacao(double valor, double multaConta, bool metodoC)
{
    const double multa = multaConta > 0 ? multaConta : 0;
    return multa != 0 && metodoC ? valor * multa / 100 : multa;
}

// The method works the opposite way from the fine: here method C keeps the figure and the other
// case turns the percentage into an amount. A title of 30 with 0.1 gets 0.03 a day without method
// C, and 0.1 with it.
double MoraTituloHomologacao(double valor, double moraConta, bool metodoC)
{
    const double mora = moraConta > 0 ? moraConta : 0;
    return mora != 0 && !metodoC ? valor * mora / 100 : mora;
}

// The count starts at 1, so the titles fall due 31, 41, 51 days ahead and so on. Generated on 1
// March, the first is due on 1 April and the second on 11 April.
QDate VencimentoTituloHomologacao(const QDate& hoje, int i) { return hoje.addDays(31 + (i - 1) * 10); }

// Decides which bank and account the titles are issued on. With a correspondent, its bank and
// account become the issuing ones, and the account asked for moves to the correspondent fields.
// The titles' queries rely on this swap to find them again.
ContaEmissaoHomologacao ContaEmissao(platform::Connection& banco, const QVariant& conta, const QVariant& codigoBanco)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT cc.sequencial_conta_corrente, a.codigo_banco, cc.seq_conta_correspondente, ac.codigo_banco AS banco_correspondente
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente ccc ON ccc.sequencial_conta_corrente = cc.seq_conta_correspondente
          LEFT JOIN tulva_fin.agencia ac ON ac.sequencial_agencia = ccc.sequencial_agencia
         WHERE cc.sequencial_conta_corrente = :conta
           AND a.codigo_banco = :banco)"),
                                          {{QStringLiteral("conta"), conta}, {QStringLiteral("banco"), codigoBanco}});
    ContaEmissaoHomologacao e;
    bool correspondente = r.rowCount() > 0;
    // All four columns must be non-zero. A correspondent account without an agency, which the
    // outer joins let through, is thus treated as no correspondent.
    for (int c = 0; correspondente && c < 4; ++c) correspondente = platform::valueOrZero(r.value(0, c)) != 0;
    if (correspondente) {
        e.codigoBanco = r.value(0, 3);
        e.sequencialContaCorrente = r.value(0, 2);
        e.bancoCorrespondente = r.value(0, 1);
        e.seqContaCorrespondente = r.value(0, 0);
    } else {
        // The given account issues for itself, and the two correspondent fields keep their
        // defaults. A query that found no row also ends here, without an error.
        e.codigoBanco = codigoBanco;
        e.sequencialContaCorrente = conta;
    }
    return e;
}

// Titles, instructions, bank numbers and the list under key 10 belong to one transaction, and an
// exception on the way leaves before the commit. The caller must supply both datasets, placed on
// the rows to use, and a draw function. The keys come back in order of creation.
QList<double> GeraTitulosHomologacao(platform::Connection& banco, const GeracaoTitulosHomologacao& g)
{
    const platform::Dataset& conta = *g.conta;
    const platform::Dataset& gerais = *g.gerais;
    // A failed read gives false, so the fine is then kept as it is and the interest is taken as a
    // percentage. The settings are read ahead of the transaction below; in PostgreSQL a statement
    // failing inside it would make the following ones fail too.
    const auto metodo = [&banco](const char* coluna) {
        try {
            return frame::LeConfig(banco, QString::fromLatin1(coluna)).toString().toUpper() == u"METODO_C";
        } catch (const std::exception&) {
            return false; // a setting that cannot be read counts as none
        }
    };
    const bool moraC = metodo("CALCULO_MORA");
    const bool multaC = metodo("CALCULO_MULTA");

    platform::Transaction unidade(banco);
    // Must come before the newest title is read. A second generation waits here until the first
    // one's transaction ends, so the two cannot start from the same instalment number. PostgreSQL
    // releases the lock by itself at commit or rollback.
    banco.execute(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:classe AS integer), 0)"),
                  {{QStringLiteral("classe"), kTravaTitulosHomologacao}});
    const ContaEmissaoHomologacao emissao =
        ContaEmissao(banco, Valor(conta, "SEQUENCIAL_CONTA_CORRENTE"), Valor(conta, "CODIGO_BANCO"));
    // Key 10 is filled again at the end with the new titles, while key 66 is left empty.
    frame::LimpaClausulaIn(banco, 10);
    frame::LimpaClausulaIn(banco, 66);

    // The newest test title over all companies, with its company's instalment separator.
    const platform::Result ultimo = banco.exec(QStringLiteral(R"(
        SELECT t.numero_titulo, coalesce(p.separador_sufixo_parcela, '-')
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
         WHERE t.homologacao = 1
         ORDER BY t.sequencial_titulo_receber DESC
         LIMIT 1)"));
    // With no test title at all, the numbering starts at 1. Otherwise it goes on from the title
    // with the highest key, whatever its company, so different companies share one sequence.
    int parcela = ultimo.rowCount() == 0
                      ? 1
                      : ParcelaSeguinteHomologacao(ultimo.value(0, 0).toString(), ultimo.value(0, 1).toString());

    QList<double> titulos;
    const QDateTime base = QDateTime(g.hoje, QTime::currentTime());
    // A quantity of 0 or less creates nothing: the transaction is still committed, and both the
    // returned list and key 10 stay empty.
    for (int i = 1; i <= g.quantidade; ++i) {
        const QDate vencimento = VencimentoTituloHomologacao(base.date(), i);
        // Drawn before the insert because the title, its instruction and its bank number all refer
        // to it.
        const double chave = frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_TITULO_RECEBER"));
        // Drawn once for each title and kept, since the fine and the interest below may be
        // percentages of this same value.
        const double valor = ValorTituloHomologacao(conta.field(QStringLiteral("MULTA")).asFloat(), g.sorteio);
        banco.execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.titulo_receber
                   (sequencial_titulo_receber, id_especie_cobranca, codigo_indice, codigo_empenho, codigo_cliente,
                    data_emissao, data_vencimento, data_vencimento_original, valor, numero_titulo, multa, mora_diaria,
                    codigo_empresa, codigo_banco, sequencial_conta_corrente, banco_correspondente, seq_conta_correspondente,
                    codigo_empresa_local, homologacao, sequencial_especie_titulo, codigo_representante, origem)
            VALUES (:chave, :especie, :moeda, :empenho, :cliente, :hoje, :vencimento, :vencimento, :valor,
                    tulva_fin_pkg_titulo_receber.formatanumerotituloreceber(:empresa, :prefixo, :parcela, '', ''),
                    :multa, :mora, :empresa, :banco, :conta, :banco_correspondente, :conta_correspondente,
                    :empresa_local, 1, :especie_titulo, :agente, 'D'))"),
                      {{QStringLiteral("chave"), chave},
                       {QStringLiteral("especie"), Valor(conta, "ID_ESPECIE_COBRANCA")},
                       {QStringLiteral("moeda"), Valor(gerais, "CODIGO_MOEDA_HOMOLOG")},
                       {QStringLiteral("empenho"), Valor(conta, "CODIGO_EMPENHO")},
                       {QStringLiteral("cliente"), Valor(gerais, "CODIGO_CLIENTE_HOMOLOG")},
                       {QStringLiteral("hoje"), g.hoje},
                       {QStringLiteral("vencimento"), vencimento},
                       {QStringLiteral("valor"), valor},
                       {QStringLiteral("empresa"), g.empresa},
                       {QStringLiteral("prefixo"), gerais.field(QStringLiteral("N_PREFIXO_HOMOLOG")).asString()},
                       {QStringLiteral("parcela"), parcela},
                       {QStringLiteral("multa"), MultaTituloHomologacao(valor, Positivo(conta, "MULTA"), multaC)},
                       {QStringLiteral("mora"), MoraTituloHomologacao(valor, Positivo(conta, "PERCENTUAL_MORA_DIARIA"), moraC)},
                       {QStringLiteral("banco"), emissao.codigoBanco},
                       {QStringLiteral("conta"), emissao.sequencialContaCorrente},
                       {QStringLiteral("banco_correspondente"), emissao.bancoCorrespondente},
                       {QStringLiteral("conta_correspondente"), emissao.seqContaCorrespondente},
                       {QStringLiteral("empresa_local"), Valor(conta, "CODIGO_EMPRESA")},
                       {QStringLiteral("especie_titulo"), Valor(conta, "ESPECIE_COBRANCA")},
                       {QStringLiteral("agente"), Valor(gerais, "CODIGO_AGENTE_HOMOLOG")}});
        // Counted here and not in the database: starting from 5, three titles get instalments 5, 6
        // and 7.
        ++parcela;
        // The inclusion instruction that takes the title to the bank.
        banco.execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.instrucao_titulo
                   (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario,
                    situacao_aprovacao, usuario_criacao, observacao, data_criacao, complemento, origem)
            VALUES (:instrucao, 1, :titulo, current_date, tulva.codigo_usuario_banco(), 'A', tulva.usuario_banco(),
                    'Instrução de Remessa de Inclusão p/ Boletos de Homologação', current_date, '.', 'M'))"),
                      {{QStringLiteral("instrucao"), frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_INSTRUCAO_TITULO"))},
                       {QStringLiteral("titulo"), chave}});
        // Comes after the title and its instruction are inserted, on the same connection, so it
        // works on rows that are still uncommitted.
        boleto_issuing::GeraNossoNumeroTitulo(banco, chave);
        titulos << chave;
    }
    // Written before the commit, so the list and the titles it names take effect together.
    frame::GravaClausulaInNumeros(banco, 10, QVariantList(titulos.begin(), titulos.end()));
    unidade.commit();
    return titulos;
}

// Writes one PDF for each stored boleto of the account's test titles and returns the paths in the
// order written. Running it again on the same day with the same titles gives the same names, and
// so replaces the files.
QStringList SalvaBoletosHomologacao(platform::Connection& banco, const QVariant& empresa, const QVariant& especie,
                                    const QVariant& conta, const QString& pasta, const QDate& hoje)
{
    // Both statements below embed the same title query, so one set of parameters serves the two.
    const platform::Params p{{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("ID_ESPECIE_COBRANCA"), especie},
                             {QStringLiteral("CONTA"), conta}};
    const QString titulos = QStringLiteral("SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t "
                                           "WHERE t.codigo_empresa = :EMPRESA AND %1")
                                .arg(QString::fromLatin1(kTitulosDaConta));
    // Counts the titles, not the boletos, and appears as the second number in each file name.
    const qint64 total = banco.scalar(QStringLiteral("SELECT count(*) FROM (%1) l").arg(titulos), p).toLongLong();
    const platform::Result boletos = banco.exec(QStringLiteral(R"(
        SELECT b.boleto_impresso FROM tulva_fin.titulo_receber_boleto b
         WHERE b.sequencial_titulo_receber IN (%1)
         ORDER BY b.id_titulo_receber_boleto)")
                                                    .arg(titulos),
                                                p);
    const QString data = hoje.toString(QStringLiteral("dd-MM-yyyy"));
    QStringList gravados;
    for (int i = 0; i < boletos.rowCount(); ++i) {
        // The first number is the boleto's position: the first boleto of an account with three
        // test titles starts with "boletoHomolog_1-3_".
        const QString nome = QDir(pasta).filePath(QStringLiteral("boletoHomolog_%1-%2_%3.pdf").arg(i + 1).arg(total).arg(data));
        QSaveFile arquivo(nome);
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // does not leave a half-written PDF under the final name. Files finished in earlier rounds
        // of the loop stay in the folder.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(boletos.value(i, 0).toByteArray()) < 0 || !arquivo.commit())
            throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nome, arquivo.errorString()));
        gravados << nome;
    }
    return gravados;
}

// Clears the remittance only on instructions of this account's test titles; other instructions in
// the same remittance keep theirs. The instructions themselves remain. Once unlinked, the
// remittance no longer meets the EXISTS condition of SqlRemessasHomologacao for this account and
// leaves that list.
void DesvinculaInstrucoesHomologacao(platform::Connection& banco, const QVariant& remessa, const QVariant& especie,
                                     const QVariant& conta)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.instrucao_titulo i
           SET sequencial_remessa = NULL
         WHERE i.sequencial_remessa = :REMESSA
           AND i.sequencial_titulo_receber IN (SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t WHERE %1))")
                      .arg(QString::fromLatin1(kTitulosDaConta)),
                  {{QStringLiteral("REMESSA"), remessa}, {QStringLiteral("ID_ESPECIE_COBRANCA"), especie},
                   {QStringLiteral("CONTA"), conta}});
}

// The removal itself is done by the database procedure. It takes the account first and the charge
// kind second, the reverse of this function's parameters, so the order in the call must be kept.
void ExcluiTitulosHomologacao(platform::Connection& banco, const QVariant& especie, const QVariant& conta)
{
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_parametros_cobranca.excluititulos_homolog(:conta, :especie)"),
                  {{QStringLiteral("conta"), conta}, {QStringLiteral("especie"), especie}});
}

} // namespace tulva::payments
