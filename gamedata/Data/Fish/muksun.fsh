# Муксун (Coregonus muksun)
system name:muksun
name:Муксун
caught name:муксуна
maximal weight:5000
minimal weight:500
maximal depth:1200
minimal depth:100
favourite depth:bottom-70:center-50:top-25
filter:3
status:1
force:6
endurance:220
accuracy:11
day activity:75
night activity:35
price:8
rate:100
valuable weight:700
power:45
experience:3
exp rate:70
<!nsd
Мормыш:96:bio
Мотыль:80:bio
Опарыш:60:bio
Червь:50:bio
Ручейник:55:bio
nsd!>
<!bit
podem
tychki
!bit>
<!pr
Манка:Отруби
Анис
!pr>
end!Version-1.5
